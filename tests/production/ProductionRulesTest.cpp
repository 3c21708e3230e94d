/*
 * Checks the arithmetic of recipes, goods prices, building capacity and research progress against
 * fixed numbers. Feed fills the shared caches with small config rows, and the models then look
 * their related rows up there, so the feeding has to come before the calculation that needs it.
 * Models made with New carry the fields given by the test and can be calculated without having
 * been fed themselves.
 */
#include <gmock/gmock.h>

#include "account/model/Company.h"
#include "base/Failure.h"
#include "city/model/Building.h"
#include "production/model/GoodsConfig.h"
#include "production/model/Study.h"
#include "shell/GT.h"
#include "support/Caches.h"
#include "support/core/LogCapture.h"

namespace game {
namespace {

using test::Feed;
using Lines = std::vector<std::pair<int, float>>;

// Flattens the parsed lines to plain pairs, so one comparison covers the ids, the amounts, their
// order and their count.
Lines Read(std::string_view recipe, float times) {
  Lines lines;
  for (const auto& line : NeedGoodsItem::ToList(recipe, times)) lines.emplace_back(line.Gid, line.Num);
  return lines;
}

TEST(Recipe, ReadsIdsNamesAndFractions) {
  Feed(wire::GoodsConfig{.Id = 3, .Name = "水"});
  test::LogCapture log;
  // The amount is multiplied by times, as in 3 / 2 x 4 = 6, and a times of 0 counts as 1. Blank
  // parts are skipped. With a second slash the divisor drops out, giving 3 x 2 = 6, and a part
  // without exactly one x still yields a line, of zeros.
  const std::tuple<std::string, float, Lines> cases[] = {
      {"", 5, {}},
      {"12x3/2", 4, {{12, 6}}},
      {"12x3,,水x1,", 0, {{12, 3}, {3, 1}}},
      {"水x0.5/0.25", 3, {{3, 6}}},
      {"12x3/2/5", 2, {{12, 6}}},
      {"12,1x2x3", 1, {{0, 0}, {0, 0}}},
      {"12x1/0", 1, {{12, INFINITY}}},
  };
  for (const auto& [recipe, times, lines] : cases) EXPECT_EQ(Read(recipe, times), lines) << recipe;
  EXPECT_TRUE(log.Has("NeedItem Err:12"));

  // Unlike a part of the wrong shape, an unknown name or an unreadable number throws.
  for (const char* broken : {"火x1", "水xa", "水x1/", "水xNaN"})
    EXPECT_THROW(Read(broken, 1), Failure) << broken;
}

TEST(GoodsConfig, NamesFollowTheCatalogueInForce) {
  EXPECT_THROW(GoodsConfig::GetByName("水"), Failure);
  Feed(wire::GoodsConfig{.Id = 3, .Name = "水"}, wire::GoodsConfig{.Id = 4, .Name = "水"});
  // Of two rows with the same name the later one wins. Renaming row 4 below gives the name back to
  // row 3, so a lookup must not hold on to its earlier answer.
  EXPECT_EQ(GoodsConfig::GetByName("水")->Id, 4);
  Feed(wire::GoodsConfig{.Id = 4, .Name = "冰"});
  EXPECT_EQ(GoodsConfig::GetByName("水")->Id, 3);
}

TEST(GoodsConfig, ExchangePricesNeedTheTradeRow) {
  const auto goods = GoodsConfig::New({.Id = 3});
  EXPECT_THROW(goods->PriceUnit(), Failure);
  Feed(wire::Trade{.Id = 3, .PriceSell = 2, .PriceBuy = 3});
  EXPECT_EQ(goods->PriceMin(), 2);
  EXPECT_EQ(goods->PriceMax(), 3);
  EXPECT_EQ(NeedGoodsItem(3, 2.5f).MoneyBuyInTrade(), 7.5f);
}

TEST(GoodsConfig, CapacityAddsTheCompanysAndTheManagersBonus) {
  constexpr int kFarm = 39, kLab = 20, kMine = 12;
  test::SetGameTime(50'000'000);
  Company::Cid = 1;
  Feed(wire::Company{.Id = 1}, wire::BuildConfig{.Id = kFarm, .Mod = 0},
       wire::BuildConfig{.Id = kLab, .Mod = 2}, wire::BuildConfig{.Id = kMine, .Mod = 3, .Goods = "30"},
       wire::BuildExtend{.Id = 9, .Info = "4400", .Days = GT::Days()},
       wire::Employees{.Id = 1, .Cid = 1, .AttrMake = 50, .Job = 2},
       wire::Employees{.Id = 2, .Cid = 1, .AttrMake = 10, .AttrTech = 100, .Job = 10'007});
  const auto goods = GoodsConfig::New({.Id = 30, .Yield = 10});

  // The first farm makes 10 x 3 an hour plus 5%, which is 31.5. Job 10'007 ties the second
  // employee to building 7. The two bonuses are added rather than multiplied: that manager alone
  // gives 10.3642, as the shop of company 99 shows, and the company's 5% of 10 brings it to
  // 10.8642.
  const std::pair<wire::Building, float> cases[] = {
      {{.Id = 6, .Cid = 1, .Bid = kFarm, .Lv = 3}, 31.5f},
      {{.Id = 7, .Cid = 1, .Bid = kFarm, .Lv = 1}, 10.8642f},
      {{.Id = 7, .Cid = 1, .Bid = kLab, .Lv = 1}, 12.5031f},
      {{.Id = 7, .Cid = 99, .Bid = kFarm, .Lv = 1}, 10.3642f},
      {{.Id = 9, .Cid = 1, .Bid = kMine, .Lv = 1}, 5.25f},
  };
  for (const auto& [fields, perHour] : cases) {
    EXPECT_FLOAT_EQ(goods->_实际产能(Building::New(fields)), perHour);
    EXPECT_FLOAT_EQ(goods->Make1NeedTime(Building::New(fields)), 3600 / perHour);
  }
  EXPECT_THROW(goods->_实际产能(Building::New({.Bid = 404})), Failure);
}

TEST(Study, StarsFollowThePatentsWeightedByTheGoodsLevel) {
  Feed(wire::GoodsConfig{.Id = 3, .Lv = 3}, wire::GoodsConfig{.Id = 4, .Lv = 4},
       wire::GoodsConfig{.Id = 5, .Lv = 5});
  // Level 3 goods need 12, 50 and then 500, level 5 goods half as much again, and unknown goods
  // count as level 3. Fractions are cut off only in the results: at level 4 the second star costs
  // 62.5, so 80 - 15 - 62.5 leaves 2.5, shown as 2.
  const struct {
    int gid, exp, star, have, need;
  } cases[] = {
      {3, 11, 0, 11, 12},
      {3, 12, 1, 0, 50},
      {404, 100, 2, 38, 500},
      {3, 253'561, 9, 127'999, 128'000},
      {3, 253'562, 10, 0, 3'200'000},
      {5, 17, 0, 17, 18},
      {5, 18, 1, 0, 75},
      {4, 15, 1, 0, 62},
      {4, 80, 2, 2, 625},
  };
  for (const auto& c : cases) {
    const auto study = Study::New({.Gid = c.gid, .Exp = c.exp});
    EXPECT_EQ(std::tuple(study->Star(), study->ExpHave(), study->ExpNeed()),
              std::tuple(c.star, c.have, c.need))
        << c.exp;
  }
}

TEST(Study, ProficiencyFollowsTheUnitsMade) {
  // One point stands for 1440 units. The points are rounded for display, 2160 / 1440 = 1.5 giving
  // 2, but the level is not: one unit short of 1'440'000 shows a full 1000 and stays at level 0.
  // The last case exceeds 32 bits.
  const struct {
    std::int64_t pexp;
    int level, have, need;
  } cases[] = {
      {2160, 0, 2, 1000},
      {1'439'999, 0, 1000, 1000},
      {1'440'000, 1, 0, 5000},
      {2'000'000'000, 9, 112'889, 1'280'000},
      {3'680'640'000, 10, 0, 2'560'000},
  };
  for (const auto& c : cases) {
    const auto study = Study::New({.Pexp = c.pexp});
    EXPECT_EQ(std::tuple(study->Plv(), study->PExpHave(), study->PExpNeed()),
              std::tuple(c.level, c.have, c.need))
        << c.pexp;
  }
}

TEST(Study, IsWorthFourInputsAPatentAndNothingWithoutAnInput) {
  Feed(wire::GoodsConfig{.Id = 2, .StudyId = 124}, wire::GoodsConfig{.Id = 124, .PriceBase = 2.5f});
  // 30 patents x 4 inputs x 2.5 = 300.
  EXPECT_EQ(Study::New({.Gid = 2, .Exp = 30})->CV(), 300);
  EXPECT_EQ(Study::New({.Gid = 124, .Exp = 30})->CV(), 0);
}

TEST(Study, UnresearchedGoodsCanBeResearched) {
  test::Wiretap tap;
  Feed(wire::Study{.Id = 1, .Cid = 99, .Gid = 3, .Exp = 7});
  EXPECT_EQ(Study::GetByGid(3)->Exp, 7);
  // Goods without a study row still yield an object that can send, and asking for it must not add
  // a row to the cache.
  Study::GetByGid(2)->SendAdd(100);
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::StudyAdd, .Nums = {2, 100}}));
  EXPECT_EQ(Study::GetAll().size(), 1);
}

}  // namespace
}  // namespace game
