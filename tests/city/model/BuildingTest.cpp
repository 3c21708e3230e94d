/*
 * Checks the figures that buildings and their types derive from cached records: wages, bonuses,
 * abundance, rents, retail profit, names, pictures and building costs. Feed puts wire records into
 * the caches, and the methods under test look up the type, company, employees or extension they
 * need from there. The fixture lays down the own company, four types and a frozen time, and each
 * test adds its own buildings. Many results are compared exactly as floats, so the order and
 * precision of the calculations count as well as the formula.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "account/model/Company.h"
#include "base/WallClock.h"
#include "city/art/Catalogue.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildExtend.h"
#include "city/model/Building.h"
#include "production/model/Employees.h"
#include "production/model/GoodsConfig.h"
#include "shell/GT.h"
#include "support/Caches.h"
#include "support/core/LogCapture.h"

namespace game {
namespace {

using test::Feed;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOwn = 7;
// Days are counted from 1: at kNow 1000 full days have passed, which makes this day 1001.
constexpr int kToday = 1001;
constexpr int kNow = 1000 * kSecondsPerDay + 11;  // Odd and above 2^24, so no float can hold it.

enum Type { kMine = 12, kFarm = 39, kProductionCentre = 53, kSalesCentre = 55 };

class BuildingTest : public testing::Test {
 protected:
  BuildingTest() {
    test::SetGameTime(kNow);
    Company::Cid = kOwn;
    // 25 building levels make a management fee of 13 %.
    Feed(wire::Company{.Id = kOwn, .BuildLvAll = 25},
         wire::BuildConfig{.Id = kFarm, .Name = "农场", .Money = 600, .Btime = 10, .Wages = 345.7F},
         wire::BuildConfig{.Id = kMine, .Money = 900, .Mod = 3, .Goods = "30,3,31"},
         wire::BuildConfig{.Id = kProductionCentre, .Money = 100, .Mod = 12},
         wire::BuildConfig{.Id = kSalesCentre, .Money = 100, .Mod = 14});
  }

  // Goes through the cache and not through New, because lookups by company, place or id find
  // cached buildings.
  static Ref<Building> Cached(const wire::Building& fields) {
    Feed(fields);
    return Building::Get(fields.Id);
  }
};

TEST_F(BuildingTest, Wages) {
  Cached({.Id = 2, .Cid = kOwn, .Bid = kSalesCentre, .Lv = 2, .Overtime = kNow});
  const Ref<Building> farm = Cached({.Id = 1, .Cid = kOwn, .Bid = kFarm, .Lv = 3});
  // Three levels at 345.7 make 1037.1. The 13 % fee adds 134.82, which gives 1171.92 in all.
  EXPECT_EQ(farm->WagesJust(), 1037.1001F);
  EXPECT_EQ(farm->Wages(), 1171.9231F);
  EXPECT_EQ(farm->WagesMgr(), 134.823013F);
  EXPECT_EQ(farm->WagesSales(), 17992.9258F);
  // Each level takes 9 % off the management fee, up to level 10: level 3 saves 0.27 * 134.823 =
  // 36.40, and level 15 saves the same 90 % as level 10. A negative level saves nothing.
  for (const auto& [plv, saving] :
       {std::pair{-1, 0.0F}, {0, 0}, {3, 36.4022102F}, {10, 121.340706F}, {15, 121.340706F}}) {
    EXPECT_EQ(farm->WagesMgrLower(plv), saving) << plv;
  }
  // 5400 seconds are 1.5 hours, so 1171.92 becomes 1757.88. With level 3 the saving of 36.40 an
  // hour comes off first: 1135.52 * 1.5 = 1703.28.
  EXPECT_EQ(farm->GetWagesByTime(5400), 1757.8846435546875);
  EXPECT_EQ(farm->GetWagesByTime(5400, 3), 1703.2813110351562);
  EXPECT_EQ(BuildConfig::GetInfos(farm),
            "<b>工资:</b> ¥1,172/h \r\n<b>工人:</b> 300 \r\n<b>管理人员:</b> 39");
}

TEST_F(BuildingTest, ACentreActsWhileItIsPaidAndAtLevelFiveAtMost) {
  // Another company's centre is in the cache throughout and must not count for the own company.
  Cached({.Id = 9, .Cid = kOwn + 1, .Bid = kProductionCentre, .Lv = 1, .Overtime = kNow});
  // A centre still counts in the very second it runs out, but not one second later. Act 0 and 7
  // let it act, Act 1 does not. Level 7 acts as 5, while the cached record keeps its 7, so the cap
  // must not be written back.
  const struct {
    int lv, act, overtime, effective, cachedLv;
  } cases[] = {{3, 7, kNow, 3, 3},
               {3, 7, kNow - 1, 0, 3},
               {7, 1, kNow + 9, 0, 7},
               {5, 0, kNow, 5, 5},
               {7, 7, kNow, 5, 5}};
  for (const auto& c : cases) {
    const auto centre = Cached(
        {.Id = 1, .Cid = kOwn, .Bid = kProductionCentre, .Lv = c.lv, .Act = c.act, .Overtime = c.overtime});
    EXPECT_EQ(Building::GetLvByMod(kOwn, BuildMod::生产中心), c.effective) << centre->ToString();
    EXPECT_EQ(centre->Lv, c.cachedLv);
  }
  EXPECT_EQ(Building::GetLvByMod(kOwn, BuildMod::品牌中心), 0);
}

TEST_F(BuildingTest, BonusesAddTheManagersToTheCompanys) {
  Cached({.Id = 2, .Cid = kOwn, .Bid = kProductionCentre, .Lv = 4, .Overtime = kNow});
  // Job 10'005 makes this employee the manager of building 5. AttrMake is an index into AttrPers,
  // not a percentage.
  Feed(wire::Employees{.Id = 1, .Cid = kOwn, .AttrMake = 60, .Job = 10'005});
  const Ref<Building> managed = Cached({.Id = 5, .Cid = kOwn, .Bid = kFarm, .Score = 7.3F});
  // The level 4 centre adds 0.04 for the whole company, and the manager's share comes on top.
  EXPECT_FLOAT_EQ(managed->MakePer(), 0.04F + Employees::AttrPers[60]);
  // Each point of Score adds half a percent: 7.3 * 0.005 = 0.0365.
  EXPECT_EQ(managed->ScoreAddPer(), 0.0365000032F);

  const Ref<Building> unsaved = Building::New({.Bid = kFarm});
  EXPECT_FLOAT_EQ(unsaved->MakePer(), 0.04F);
  EXPECT_EQ(unsaved->Cid, kOwn);
}

TEST_F(BuildingTest, AMinesAbundanceFallsDayByDay) {
  const Ref<Building> mine = Cached({.Id = 4, .Cid = kOwn, .Bid = kMine});
  // A building from NewBuild answers with 0.88, even for goods 99, which its type does not list.
  // The cached mine has no extension yet and gives 0.
  EXPECT_EQ(Building::NewBuild(kMine)->FengDu(99), 0.88F);
  EXPECT_EQ(mine->FengDu(3), 0);
  EXPECT_EQ(mine->FengDuMax(), 0);

  // The figures follow the order of the type's goods "30,3,31", so goods 3 reads 9100 of 10000, or
  // 0.91. The day 99 given here is replaced by today on reading.
  Feed(wire::BuildExtend{.Id = 4, .Info = "5000,9100,-20", .Days = 99});
  EXPECT_EQ(mine->FengDu(3), 0.91F);
  EXPECT_EQ(mine->Extend()->Days, kToday);
  WallClock::Advance(30 * kSecondsPerDay);
  // Thirty days take 0.0099 off the 0.91.
  EXPECT_EQ(mine->FengDu(3), 0.900099993F);
  // Goods 31 starts at -20 and is not raised to zero, whereas goods 1 is not mined here and gives
  // exactly 0.
  EXPECT_LT(mine->FengDu(31), 0);
  EXPECT_EQ(mine->FengDu(1), 0);
  // The maximum does not fall with the days.
  EXPECT_EQ(mine->FengDuMax(), 0.91F);

  const test::LogCapture log;
  // Two figures for three goods make the whole entry invalid, so goods 3 gives 0 although a second
  // figure is there. The two calls log one line between them.
  Feed(wire::BuildExtend{.Id = 4, .Info = "5000,9100"});
  EXPECT_EQ(mine->FengDu(3), 0);
  EXPECT_EQ(mine->FengDuMax(), 0);
  EXPECT_THAT(log.Lines(), ElementsAre("Building.FengDu IsError"));
}

TEST_F(BuildingTest, ApartmentsEmptyByAPointADayDownToAFloor) {
  for (const auto& [day, rate] :
       {std::pair{0, 1.0F}, {kToday + 5, 1.05F}, {kToday - 40, 0.6F}, {kToday - 50, 0.591F}}) {
    const Ref<Building> apartments = Building::New({.Allnum = day});
    EXPECT_EQ(apartments->ApartmentPer(), rate) << day;
    EXPECT_EQ(apartments->Allnum, day == 0 ? kToday : day);
  }
}

TEST_F(BuildingTest, RetailProfitIsTakingsLessPurchasesAndWages) {
  Feed(wire::GoodsConfig{.Id = 2, .PriceSell = 11},
       wire::GoodsSellCfg{.Id = 2, .PriceSell = 12, .SellNum = 500},
       wire::Trade{.Id = 2, .PriceBuy = 8, .PriceUnit = 0.5F});
  float price = 0;
  const Ref<Building> shop = Cached({.Id = 1, .Cid = kOwn, .Bid = kFarm, .Lv = 3});
  // 500 pieces sold at 12 bring 6000, buying them at 8 costs 4000, and the farm's wages with the
  // fee come off last. The price handed back through the reference is the 11 from GoodsConfig, not
  // the 12 used for the takings.
  EXPECT_FLOAT_EQ(shop->FindSellMaxMoney(GoodsConfig::Get(2), price), 6000 - 4000 - 1171.9231F);
  EXPECT_EQ(price, 11);
}

TEST_F(BuildingTest, LookUpsAndNames) {
  Cached({.Id = 3, .Cid = kOwn + 1, .X = 5, .Bid = kMine, .Lv = 9, .Bname = "东山"});
  Cached({.Id = 1, .Cid = kOwn, .X = 5, .Bid = kFarm, .Lv = 2});
  Cached({.Id = 2, .Cid = kOwn, .X = -1, .Bid = kSalesCentre, .Lv = 3});
  // Two buildings share X = 5, and the one that was cached first is found, even though it belongs
  // to another company. Its own name goes before the name of its type.
  EXPECT_EQ(Building::GetBuildingByX(5)->NameLv(), "东山 Lv.9");
  EXPECT_EQ(Building::Get(1)->NameLv(), "农场 Lv.2");
  // Price times level over the own buildings: 600 * 2 + 100 * 3 = 1500. The stored one at X = -1
  // counts, the other company's mine does not.
  EXPECT_EQ(Building::Cv(), 1500);
  EXPECT_TRUE(Building::Get(3)->NeedMgr());
  EXPECT_FALSE(Building::GetBuildingByX(-1)->NeedMgr());
}

TEST_F(BuildingTest, FiveTypesChangeTheirPictureWithTheLevel) {
  art::DefinePictures();
  // Type 1 has no pictures by level, so it keeps the Img of its configuration even at level 20.
  Feed(wire::BuildConfig{.Id = 1, .Img = "farm-lvl1"});
  const std::tuple<int, int, std::string> cases[] = {
      {2, 4, "refinery-lvl1"},     {2, 5, "refinery-lvl2"},     {2, 10, "refinery-lvl3"},
      {39, -1, "plantation-lvl1"}, {39, 10, "plantation-lvl3"}, {40, 10, "farm-lvl2"},
      {43, 2, "powerplant-lvl1"},  {43, 9, "powerplant-lvl4"},  {43, 15, "powerplant-lvl6"},
      {44, 9, "reservoir-lvl1"},   {1, 20, "farm-lvl1"},
  };
  for (const auto& [bid, lv, name] : cases) {
    EXPECT_EQ(Building::New({.Bid = bid, .Lv = lv})->Sprite().Path(), "Images/lumo/building/" + name);
  }
}

TEST_F(BuildingTest, TypesGiveTimesMaterialsAndGoods) {
  const Ref<BuildConfig> type = BuildConfig::New({.Btime = 10, .Infos = "12x5,30x2", .Goods = "2,99"});
  // Btime is in minutes, and level 0 takes as long as level 1.
  for (const auto& [lv, seconds] : {std::pair{0, 600}, {1, 600}, {2, 1200}, {3, 10'800}}) {
    EXPECT_EQ(type->GetSeconds(lv), seconds);
  }
  EXPECT_THAT(type->GetRes(3).ids, ElementsAre(12, 30));
  // The amounts grow with the level: 5 * 3 = 15 and 2 * 3 = 6. Level 0 again counts as 1.
  EXPECT_THAT(type->GetRes(3).counts, ElementsAre(15, 6));
  EXPECT_THAT(type->GetRes(0).counts, ElementsAre(5, 2));
  EXPECT_THAT(BuildConfig::New()->GetRes(1).ids, IsEmpty());

  Feed(wire::GoodsConfig{.Id = 2});
  // Goods 99 is not in the cache. Its place stays in the list as an empty reference, so callers
  // have to check each entry.
  EXPECT_THAT(type->GetGoodsList(), ElementsAre(GoodsConfig::Get(2), Ref<GoodsConfig>()));
  EXPECT_THAT(BuildConfig::New()->GetGoodsList(), IsEmpty());
  EXPECT_TRUE(type->CheckGoodsIn(99));
  type->Goods = "9";
  EXPECT_FALSE(type->CheckGoodsIn(9));
}

TEST_F(BuildingTest, TypesAreFoundByPriceAndByWhatTheySell) {
  // NaN compares false with everything, which would break the ordering that a plain sort by price
  // relies on. Such a type has to take a fixed place, here the first.
  Feed(wire::BuildConfig{.Id = 1, .Name = "餐馆", .Money = NAN});
  std::vector<int> ids;
  for (const Ref<BuildConfig>& type : BuildConfig::Configs()) ids.push_back(type->Id);
  EXPECT_THAT(ids, ElementsAre(1, kProductionCentre, kSalesCentre, kFarm, kMine));

  EXPECT_FALSE(BuildConfig::GetSellBuild(GoodsConfig::New({.Sellid = "餐馆"})));
  EXPECT_EQ(BuildConfig::GetSellBuild(GoodsConfig::New({.Sellid = "农场,餐馆"}))->Id, kFarm);
}

TEST_F(BuildingTest, SupplyLinesAreWrittenAndReadAndBadOnesSkipped) {
  // A line needs five fields that are numbers of the right kind. Those with four fields, a letter,
  // a fractional amount, NaN or an amount too large for an int are skipped, and the lines around
  // them survive. Any flag other than 0 is written back as 1, and the price is kept to seven
  // digits. An amount of 0 is valid.
  const auto extend =
      BuildExtend::New({.Info = "0,12,3,500,8.5\n2,7,0,10000000,1234.5678\n0,1,2,3\n0,x,1,1,1\n"
                                "0,1,1,2.5,1\n0,1,1,1,NaN\n0,1,1,99999999999,1\n1,12,3,0,9\n"});
  std::vector<std::string> lines;
  for (const NeedGoodsItem& need : extend->GetNeeds()) lines.push_back(BuildExtend::Need2Info(need));
  EXPECT_THAT(lines, ElementsAre("0,12,3,500,8.5", "1,7,0,10000000,1234.568", "1,12,3,0,9"));
  // GetOrNew makes an extension without putting it into the cache, so Get still finds nothing.
  EXPECT_THAT(BuildExtend::GetOrNew(5)->GetNeeds(), IsEmpty());
  EXPECT_FALSE(BuildExtend::Get(5));
}

TEST_F(BuildingTest, BadDataGivesACatchableFailure) {
  const Ref<Building> typeless = Building::New({.Cid = kOwn, .Bid = 999, .Lv = 1});
  EXPECT_EQ(typeless->Name(), "");
  EXPECT_THROW(typeless->Wages(), Failure);
  EXPECT_THROW(typeless->Sprite(), Failure);
  EXPECT_THROW(Building::New({.Cid = 999, .Bid = kFarm})->Wages(), Failure);

  // Three parts match the mine's three goods, so this gets past the check on their number and
  // fails when the parts are read as numbers.
  Feed(wire::BuildExtend{.Id = 4, .Info = "a,,1e99"});
  EXPECT_THROW(Building::New({.Id = 4, .Bid = kMine})->FengDu(3), Failure);
  // Subtracting today from the smallest 64-bit number would overflow, so it has to be caught and
  // not calculated.
  EXPECT_THROW(Building::New({.Allnum = std::numeric_limits<std::int64_t>::min()})->ApartmentPer(), Failure);
  EXPECT_THROW(BuildConfig::New({.Btime = 1 << 30})->GetSeconds(3), Failure);
  // The last entry is well formed, but at level 2 its amount would be 4,000,000,000, more than an
  // int can hold.
  for (const char* infos : {"12", "12x", "ax1", "1x1,", "1x2000000000"}) {
    EXPECT_THROW(BuildConfig::New({.Infos = infos})->GetRes(2), Failure) << infos;
  }
}

}  // namespace
}  // namespace game
