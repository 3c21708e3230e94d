/*
 * Checks the world the local server offers: that the tables hold the rows the client looks up,
 * that making and selling goods pays, and that the demo company shows every kind of building and
 * activity. The first test goes through the replies, the second reads the server's own tables
 * through TheWorld, and the third rebuilds the whole service for several times of day.
 */
#include "base/Strings.h"
#include "localserver/ServiceTest.h"

namespace game::server::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

using WorldTest = ServiceTest;

TEST_F(WorldTest, HasWhatTheClientTakesForGranted) {
  StartNewCompany();
  const Msg reply = Do(Cmd::LoadConfigs);
  const wire::DBTables& tables = *reply.DBTables;
  EXPECT_EQ(reply.Seconds, now);
  for (const int id : {1, 2, 41, 42, 47, 50, 63, 124}) EXPECT_TRUE(tables.GoodsConfigs.Find(id)) << id;
  for (const int id : {2, 26, 36, 39, 40, 43, 44, 51}) EXPECT_TRUE(tables.BuildConfigs.Find(id)) << id;
  // The two fields hold building names, 农场 and 生鲜商店, joined here to check both at once.
  EXPECT_EQ(GoodsOf(kApples).Makeid + GoodsOf(kApples).Sellid, "农场生鲜商店");
  EXPECT_THAT(tables.LandCfgs.Keys(), SizeIs(56));
  EXPECT_TRUE(tables.ExpCfgs.Find(0) && tables.SysCfgs.Find(1) && tables.SysCfgs.Find(5));

  std::set<std::string> categories;
  for (const wire::GoodsConfig& goods : tables.GoodsConfigs) {
    SCOPED_TRACE(goods.Name);
    categories.insert(goods.Type);
    EXPECT_TRUE(tables.Trades.Find(goods.Id));
    // Formulas are written as name, x and amount, as in 水x3/4, so an x inside a name would make
    // them ambiguous.
    EXPECT_FALSE(Contains(goods.Name, "x"));
    // Yield is the output of an hour, so one batch fits into two hours.
    EXPECT_LE(goods.MakeUnit, 2 * goods.Yield);
  }
  EXPECT_THAT(categories, testing::UnorderedElementsAreArray(
                              Split("农业,食品,建筑,时尚,能源,电子,汽车,航空,原材料,科研", ",")));
}

TEST_F(WorldTest, EverythingPaysToMakeAndToSell) {
  for (const auto& [id, goods] : TheWorld().goods)
    EXPECT_GT(goods.Price - goods.tick * 2, goods.Cost) << goods.Name;
  for (const auto& [id, type] : TheWorld().buildings) {
    if (type.kind() != Kind::Shop && type.kind() != Kind::Restaurant) continue;
    for (const int gid : type.goods) {
      const GoodsType& goods = GoodsOf(gid);
      // What an hour of retail earns over the market price must exceed the building's wages, even
      // when the shop buys all its goods.
      EXPECT_GT((goods.retail.PriceSell - goods.Price) * goods.retail.SellNum, type.Wages) << goods.Name;
    }
  }
}

TEST_F(WorldTest, TheEstablishedCompanyShowsEverythingAndHasNothingDueAtAnyHour) {
  // Just after midnight, early morning and the last second of a day, where entries dated by time
  // of day could slip into the future.
  for (const int timeOfDay : {1, 5 * kHour, kDay - 1}) {
    SCOPED_TRACE(timeOfDay);
    // The service goes before its folder is replaced, and the cached state is cleared so that
    // nothing from the previous round counts. The clock is set before the restart because the
    // company is built relative to it.
    service.reset();
    folder = QTemporaryDir();
    now = 1000 * kDay + timeOfDay;
    me = {};
    Restart();
    StartDemoCompany();
    Do(Cmd::CompanyLogLoadAll);
    EXPECT_GT(me.company.Lv, 30);
    EXPECT_GT(me.company.Vip, 999);

    // A copy to cross off: whatever is left was not built.
    std::map<int, BuildingType> missing = TheWorld().buildings;
    std::set<int> acts;
    for (const wire::Building& building : me.buildings) {
      missing.erase(building.Bid);
      acts.insert(building.Act);
      // A building at work must end after now, or opening the demo would at once bring something
      // to collect.
      EXPECT_TRUE(ActOf(building) == Act::Idle || building.Overtime > now) << building.X;
    }
    EXPECT_GE(std::min(Held(kWater), Held(kSeeds)), 20'000) << "the storage centre would buy";
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(acts, testing::ElementsAre(0, 1, 3, 4, 5, 6, 7, 8, 9));

    std::set<int> kinds;
    for (const wire::CompanyLog& entry : me.ledger) {
      kinds.insert(entry.Ltype);
      EXPECT_LE(entry.Ltime, now);
    }
    EXPECT_THAT(kinds, SizeIs(14));
    EXPECT_EQ(std::distance(me.days.begin(), me.days.end()), 7);
    // Days count from one, so 1000 full days after the start it is day 1001.
    EXPECT_EQ(me.days.back().Days, 1001);
    EXPECT_GT(me.days.back().Cv, me.days.begin()->Cv);
  }
}

}  // namespace

}  // namespace game::server::test
