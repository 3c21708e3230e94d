/*
 * Checks what a shop earns, from the profit of a single unit up to the forecast for a whole
 * selection of goods. The fixture feeds one company, one shop type and two goods with round
 * prices, and the tests then feed further rows that change one influence at a time. Prices and
 * forecasts read those cached rows, so a row fed in the middle of a test takes effect in the calls
 * after it.
 */
#include <gmock/gmock.h>

#include "account/model/Company.h"
#include "city/model/Building.h"
#include "production/model/GoodsSellCfg.h"
#include "production/model/SalesForecast.h"
#include "support/Caches.h"

namespace game {
namespace {

using test::Feed;

constexpr int kNow = 50'000'000;
constexpr int kGrocery = 36;

/// A company without a management fee, whose shop type pays 60 an hour. Each goods sells at 10 and so earns
/// 10 - 3 - 60 / 60 = 6 a unit, which makes the first star worth exactly 1.
class Retail : public testing::Test {
 protected:
  void SetUp() override {
    test::SetGameTime(kNow);
    Company::Cid = 1;
    Feed(wire::Company{.Id = 1}, wire::BuildConfig{.Id = kGrocery, .Wages = 60, .Mod = 1});
    AddGoods(1, 3600.0f / 7);
    AddGoods(2, 450);
  }

  // The exchange price of 4 differs from the base price of 3, so that a forecast shows which of
  // them it used. Feeding an id again replaces its rows.
  static void AddGoods(int id, float perHour) {
    Feed(wire::GoodsConfig{.Id = id, .PriceBase = 3, .Lv = 1}, wire::Trade{.Id = id, .Price = 4},
         wire::GoodsSellCfg{.Id = id, .PriceSell = 10, .SellNum = perHour, .SellNumBase = 60});
  }

  static void AddBrandCentre(int level) {
    Feed(wire::BuildConfig{.Id = 54, .Mod = 13},
         wire::Building{.Id = 9, .Cid = 1, .Bid = 54, .Lv = level, .Overtime = kNow});
  }

  // Member initializers run before SetUp, so the shop is made while its building type is not fed
  // yet.
  Ref<Building> shop = Building::New({.Id = 7, .Cid = 1, .Bid = kGrocery, .Lv = 1});
};

TEST_F(Retail, QualityEarnsFlatlyUpToTheGoodsLevelThenLessAndLess) {
  // At level 1 the first star adds 1/6, the second 1/21 and the third 1/36. A fractional quality
  // takes its part of the next star: 2.5 gives 1/6 + 1/21 + 1/72 = 0.2281746.
  const struct {
    int level;
    double quality, share;
  } cases[] = {
      {1, 0, 0},
      {0, 1, 1.0 / 6},
      {1, 2, 0.2142857143},
      {1, 2.5, 0.2281746032},
      {1, 10, 0.3236229116},
      {1, 11, 0.3307151101},
      {5, 3, 0.462},
      {5, 5, 0.8235555556},
  };
  for (const auto& c : cases) {
    Feed(wire::GoodsConfig{.Id = 1, .Cost = 5, .Lv = c.level});
    EXPECT_NEAR(GoodsSellCfg::Get(1)->ProfitPerByQuality(c.quality), c.share, 1e-10) << c.quality;
  }
}

TEST_F(Retail, TheFirstUnitProfitHoldsUntilTheRowIsSentAgain) {
  // Wages of 420 leave 10 - 3 - 420 / 60 = 0, and a zero is not kept. The 6 found next is, so
  // wages of 120 still give 6 until the row is fed again and 10 - 3 - 2 = 5 comes out.
  EXPECT_EQ(GoodsSellCfg::Get(1)->PriceSellByWages(420), 0);
  EXPECT_EQ(GoodsSellCfg::Get(1)->PriceSellByWages(60), 6);
  EXPECT_EQ(GoodsSellCfg::Get(1)->PriceSellByWages(120), 6);
  AddGoods(1, 1);
  EXPECT_EQ(GoodsSellCfg::Get(1)->PriceSellByWages(120), 5);
}

TEST_F(Retail, ABrandCentreRaisesOnlyThePremium) {
  EXPECT_FLOAT_EQ(GoodsSellCfg::Get(1)->RetailPrice(1, 60), 11);
  AddBrandCentre(2);
  // The centre adds 20% to the premium of 1 and leaves the price of 10 alone.
  EXPECT_FLOAT_EQ(GoodsSellCfg::Get(1)->RetailPrice(1, 60), 11.2f);
}

TEST_F(Retail, SalesAddTheDirectorTheScoreAndTheManager) {
  AddGoods(1, 5);
  Feed(wire::Employees{.Id = 1, .Cid = 1, .AttrSell = 30, .Job = 3});
  shop->Lv = 2;
  shop->Score = 4;
  // Twice 5 units, plus 5% from the director and the score together.
  EXPECT_FLOAT_EQ(GoodsSellCfg::Get(1)->_实际销量(shop), 10.5f);

  Feed(wire::Employees{.Id = 2, .Cid = 1, .AttrSell = 10, .Job = 10'007});
  shop->Lv = 0;
  EXPECT_FLOAT_EQ(GoodsSellCfg::Get(1)->Sell1NeedTime(shop), 3600 / 5.4321f);
  // A level of 0 is calculated as 1 and written back to the building.
  EXPECT_EQ(shop->Lv, 1);
}

TEST_F(Retail, ForecastSharesTheHourEvenWithGoodsThatAreLeftOut) {
  AddGoods(3, 1e9f);
  const auto forecast = SalesForecast::Of(shop, {.gids = {1, 2, 3}});
  // Three goods get 1200 seconds each: 1200 / 7 gives 171 whole units and 1200 / 8 gives 150. The
  // third uses up its share but adds no revenue.
  EXPECT_EQ(forecast.revenue, (171 + 150) * 10);
  EXPECT_TRUE(forecast.isShortOfStock);
}

TEST_F(Retail, ForecastTakesFromStockAndPricesTheRestAtTheExchange) {
  AddBrandCentre(2);
  Feed(wire::Goods{.Id = 1, .Gid = 2, .Quality = 1, .Num = 448, .Cost = 896});
  const auto forecast = SalesForecast::Of(shop, {.gids = {2}});
  EXPECT_FALSE(forecast.isShortOfStock);
  EXPECT_DOUBLE_EQ(forecast.stockShare, 448.0 / 450);
  // The 448 units in stock cost 896 and the other 2 cost 4 each. The premium is 448 x 1.2 = 537.6,
  // so the profit is 4500 + 537.6 - 904 - 60 = 4073.6.
  EXPECT_DOUBLE_EQ(forecast.goodsCost, 904);
  EXPECT_DOUBLE_EQ(forecast.qualityBonus, 537.6);
  EXPECT_DOUBLE_EQ(forecast.profit, 4073.6);

  // Two units short in 450 are tolerated, but a day's 10'800 are not covered.
  EXPECT_TRUE(SalesForecast::Of(shop, {.gids = {2}, .hours = 24}).isShortOfStock);
  EXPECT_EQ(SalesForecast::Of(shop, {.gids = {2}, .fromStock = false}).stockShare, 0);
}

TEST_F(Retail, ForecastOfNoSalesIsNotShortOfStock) {
  AddGoods(1, 0);
  const auto forecast = SalesForecast::Of(shop, {.gids = {1}});
  // With nothing to sell the share must come out as 0, not as 0 / 0, and the wages are still due.
  EXPECT_EQ(forecast.stockShare, 0);
  EXPECT_FALSE(forecast.isShortOfStock);
  EXPECT_EQ(forecast.profit, -60);
}

}  // namespace
}  // namespace game
