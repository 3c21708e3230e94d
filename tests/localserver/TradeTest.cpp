/*
 * Runs a company's trading and production through the local server's commands and checks cash,
 * stock and refusal texts to the last unit. Do sends a command that should succeed, while
 * RefusalOf gives the text of one that is turned down, empty if it went through. The helpers build
 * requests the way the forms do, and Purchase reads the live book, so it has to be called just
 * before its request is sent. Time moves only when a test adds to now or calls Finish. Cash,
 * stock, order book and clock carry over from step to step within a test, so the order of the
 * steps decides the expected sums.
 */
#include "localserver/ServiceTest.h"

namespace game::server::test {
namespace {

class TradeTest : public ServiceTest {
 protected:
  TradeTest() { StartNewCompany(); }

  std::vector<wire::Market> StarredAsks(int gid) {
    std::vector<wire::Market> asks;
    // Loaded afresh on every call, because each purchase and each passing hour changes the book.
    const Msg book = Do(Cmd::MarketLoad, {.Nums = {gid, 50, 0, 1}});
    std::ranges::copy_if(book.DBTables->Markets, std::back_inserter(asks),
                         [](const wire::Market& order) { return order.Num > 0 && order.Quality > 0; });
    // Cheapest first, the order in which a purchase eats through the book. Offers at the same
    // price keep their places.
    std::ranges::stable_sort(asks, {}, &wire::Market::Price);
    return asks;
  }

  /// What the buy form sends for this quantity.
  wire::Msg Purchase(int gid, std::int64_t units) {
    // Num takes the full quantity here, before the loop counts units down.
    wire::MarketMsg wish{.Gid = gid, .Num = units, .Quality = 1};
    for (const wire::Market& ask : StarredAsks(gid)) {
      if (units <= 0) break;
      // Money adds up over the offers touched, while Price ends as that of the dearest one. With
      // 10 at 1.5 and 5 at 1.7, 12 units give 15 + 3.4 = 18.4, sent as 19 with a price of 1.7. If
      // the book runs dry, Num still asks for everything but Money covers only what was there.
      wish.Money += ask.Price * static_cast<float>(std::min(units, ask.Num));
      wish.Price = ask.Price;
      units -= ask.Num;
    }
    wish.Money = std::ceil(wish.Money);
    return {.MarketMsg = wish};
  }

  // Automatic buying travels in Num and continuous production in Nums, where the tests use 10,000
  // for on and 0 for off.
  static wire::Msg Apples(int farm, std::int64_t units, bool autoBuy, int goon = 0) {
    return {.Num = autoBuy ? 1 : 0, .Nums = {goon}, .MakeGoods = {{farm, kApples, units, 1}}};
  }

  // Null once the company has nothing in the book, which is how tests see that an order was filled
  // or withdrawn.
  const wire::Market* OwnOrder() { return me.orders.FindBy(&wire::Market::Cid, me.company.Id); }
};

TEST_F(TradeTest, TheAppleLoopMakesAProfit) {
  const int farm = Build(kFarm, 0);
  const int shop = Build(kGrocery, 1);
  const std::int64_t start = Cash();
  Do(Cmd::BuyMarket, Purchase(kWater, 1000));
  Do(Cmd::BuyMarket, Purchase(kSeeds, 1000));
  // 1000 water come to 10.25 each and 1000 seeds to 15.25 each.
  EXPECT_EQ(start - Cash(), 10'250 + 15'250);

  Do(Cmd::BuildMakeGoods, Apples(farm, 1000, false));
  // An apple takes one water and one seed, so both stacks are used up as soon as the work starts.
  EXPECT_TRUE(me.stacks.empty());
  EXPECT_EQ(BuildingOf(farm).TaskWages, 8080);
  // The order of 1000 runs for two hours, so half an hour yields 250 apples and the finish reports
  // only the other 750.
  now += kHour / 2;
  Do(Cmd::BuildAct, {.Num = farm});
  EXPECT_EQ(Held(kApples), 250);
  EXPECT_EQ(Finish(farm).Message, "农场 产出 苹果x750");
  // Both collections end up in one stack, whose cost is inputs plus wages: 25,500 + 8080 = 33,580.
  EXPECT_DOUBLE_EQ(me.stacks.back().Cost, 25'500 + 8080);

  // The star is worth 9 / 6 = 1.5 an apple, so 1000 apples sell at 61.5 for 61,500. The shop's own
  // wages are 6060.
  Do(Cmd::BuildSellNew, {.Message = "2", .Nums = {shop, 0, 1}});
  Finish(shop);
  EXPECT_TRUE(me.stacks.empty());
  // A star adds a sixth of the plain profit, 60 - 45 - 6, to each apple.
  EXPECT_EQ(Cash() - start, 61'500 - 25'500 - 8080 - 6060);
  EXPECT_EQ(BuildingOf(shop).Overtime, now + 2 * kHour);
}

TEST_F(TradeTest, AShopSharesItsTimeBuysWhatItLacksAndLosesNothingToFrequentCollecting) {
  const int shop = Build(kGrocery, 0);
  const std::int64_t start = Cash();
  Do(Cmd::BuildSellNew, {.Message = "2,8", .Nums = {shop, 0, 0}});
  // A hundred steps of 36 seconds make one hour. Each step is worth 2.5 apples and 1.9 of goods 8,
  // so the fractions must be carried over: rounding down every time would sell 200 and 100 instead
  // of 250 and 190.
  for (int i = 0; i < 100; ++i) {
    now += 36;
    Do(Cmd::BuildAct, {.Num = shop});
  }
  // Nothing is in stock, so the shop buys at 45 and 60 what it sells at 60 and 80. Each collection
  // is charged 30 in wages.
  EXPECT_EQ(Cash() - start, 250 * (60 - 45) + 190 * (80 - 60) - 100 * 30);

  // The second number decides whether a busy shop may be given new goods: 0 is refused, 1 gets
  // past that check and is then refused only for goods the shop does not sell.
  EXPECT_EQ(RefusalOf(Cmd::BuildSellNew, {.Message = "2", .Nums = {shop, 0, 0}}), "当前建筑忙");
  EXPECT_EQ(RefusalOf(Cmd::BuildSellNew, {.Message = "2,72", .Nums = {shop, 1, 0}}), "产品与建筑不匹配");
  Do(Cmd::BuildSellNew, {.Message = "6", .Nums = {shop, 1, 1}});
  EXPECT_EQ(me.extensions.Find(shop)->Info, "6");
  EXPECT_GT(BuildingOf(shop).Price, 0);
}

TEST_F(TradeTest, ContinuousProductionRunsUntilItLacksSomething) {
  const int farm = Build(kFarm, 0);
  Do(Cmd::BuyMarket, Purchase(kWater, 1000));
  Do(Cmd::BuyMarket, Purchase(kSeeds, 1200));
  Do(Cmd::BuildMakeGoods, Apples(farm, 500, false, 10000));
  Finish(farm);
  // The second run uses up the last of the 1000 water, so a third cannot start although 200 seeds
  // are left.
  EXPECT_EQ(Finish(farm).Message, "农场 产出 苹果x500,连续生产已停止:物品不足");
  EXPECT_EQ(Held(kApples), 1000);
  EXPECT_EQ(Held(kSeeds), 200);

  const std::int64_t before = Cash();
  Do(Cmd::BuildMakeGoods, Apples(farm, 500, true, 10000));
  // Num picks the switch: 0 is continuous production, 2 is automatic selling. With repetition off
  // the farm goes idle after this run.
  Do(Cmd::BuildingModifyGoon, {.Num = 0, .Nums = {farm, 0}});
  Do(Cmd::BuildingModifyGoon, {.Num = 2, .Nums = {farm, 1}});
  Finish(farm);
  EXPECT_EQ(ActOf(BuildingOf(farm)), Act::Idle);
  // The 500 apples sell at 45 less 125 in tax. All 500 water are bought at 10, but only 300 seeds
  // at 15, as 200 were left over. The wages are half of 8080.
  EXPECT_EQ(Cash() - before, 500 * 45 - 125 - 500 * 10 - 300 * 15 - 4040);
}

TEST_F(TradeTest, OrdersAreCheckedAndCanBeCancelled) {
  const int farm = Build(kFarm, 0);
  // At 500 apples an hour 1000 fill two hours, and 1020 would run longer.
  EXPECT_EQ(RefusalOf(Cmd::BuildMakeGoods, Apples(farm, 1020, true)), "任务超时");
  EXPECT_EQ(RefusalOf(Cmd::BuildMakeGoods, {.Num = 1, .Nums = {0}, .MakeGoods = {{farm, kApples, 10, 2}}}),
            "产品不符合或者品质不达标");
  EXPECT_EQ(RefusalOf(Cmd::BuildMakeGoods, {.Num = 1, .Nums = {0}, .MakeGoods = {{farm, kWater, 10, 1}}}),
            "产品与建筑不匹配");
  // Goes through only if the refusals above left the farm idle.
  Do(Cmd::BuildMakeGoods, Apples(farm, 1000, true, 10000));
  EXPECT_EQ(RefusalOf(Cmd::BuildMakeGoods, Apples(farm, 10, true)), "当前建筑忙");

  const std::int64_t before = Cash();
  now += kHour;
  // After one of two hours half the apples are made, the unused inputs come back as goods, and a
  // quarter of the wages, 2020, is refunded.
  Do(Cmd::BuildTaskDel, {.Num = farm});
  EXPECT_EQ(Held(kApples), 500);
  EXPECT_EQ(Held(kSeeds), 500);
  EXPECT_EQ(Cash() - before, 8080 / 4);

  // The inputs that would be bought and the wages are paid up front.
  Do(Cmd::BuyMarket, Purchase(kApples, (Cash() - 10'000) / 46));
  // With 500 of each input back from the cancelled order, 1000 apples need 500 more of each at 10
  // + 15, and 8080 in wages: 20,580. Cash must be below that for the refusal to be about money.
  ASSERT_LT(Cash(), 500 * 25 + 8080);
  EXPECT_EQ(RefusalOf(Cmd::BuildMakeGoods, Apples(farm, 1000, true)), "现金不足");
}

TEST_F(TradeTest, BuyingWalksTheBookWhichRefillsOnTheHour) {
  const std::vector<wire::Market> asks = StarredAsks(kWater);
  // Empties the cheapest offer and takes 7 from the next, which then leads the book.
  const wire::Msg purchase = Purchase(kWater, asks[0].Num + 7);
  Do(Cmd::BuyMarket, purchase);
  EXPECT_EQ(1'000'000 - Cash(), purchase.MarketMsg->Money);
  EXPECT_EQ(StarredAsks(kWater)[0].Num, asks[1].Num - 7);
  // The same request is now out of date.
  EXPECT_EQ(RefusalOf(Cmd::BuyMarket, purchase), "市场订单已不存在");
  EXPECT_EQ(RefusalOf(Cmd::BuyMarket, Purchase(kWater, 100'000'000)), "销售商品不足");
  // 30,000 apples at 45 or more cost at least 1,350,000, beyond the starting million.
  EXPECT_EQ(RefusalOf(Cmd::BuyMarket, Purchase(kApples, 30'000)), "现金不足");
  EXPECT_EQ(RefusalOf(Cmd::BuyMarket, Purchase(91, 1)), "这种商品暂时无法交易");
  now += kHour;
  EXPECT_EQ(StarredAsks(kWater)[0].Num, asks[0].Num);
}

TEST_F(TradeTest, AStandingOrderHoldsItsMoneyUntilItIsWithdrawnOrFilled) {
  // Num 1 leaves the order standing in the book instead of buying at once. The fields are goods,
  // quantity, stars, money and price, with 4500 = 100 x 45.
  const wire::Msg order{.Num = 1, .MarketMsg = {{kApples, 100, 1, 4500, 45}}};
  Do(Cmd::BuyMarket, order);
  ASSERT_TRUE(OwnOrder());
  // Copied now, since the order is gone from the cache after the withdrawal.
  const int id = OwnOrder()->Id;
  // A wish to buy stands in the public book with a negative quantity.
  EXPECT_EQ(Do(Cmd::MarketLoad, {.Nums = {kApples}}).DBTables->Markets.Find(id)->Numl, -100);
  EXPECT_EQ(me.days.back().MoneyPay, 4500);
  Do(Cmd::RevokeMarket, {.Num = id});
  // The withdrawal returns the whole 4500, without tax.
  EXPECT_EQ(Cash(), 1'000'000);
  EXPECT_EQ(RefusalOf(Cmd::RevokeMarket, {.Num = id}), "市场订单已不存在");
  EXPECT_EQ(RefusalOf(Cmd::BuyMarket, {.Num = 1, .MarketMsg = {{kApples, 100, 1, 100, 1}}}), "价格太低");

  Do(Cmd::BuyMarket, order);
  now += kHour;
  Do(Cmd::LoadData);
  EXPECT_FALSE(OwnOrder());
  EXPECT_EQ(Held(kApples), 100);
}

TEST_F(TradeTest, SellingMeetsTheBidsOrWaits) {
  Do(Cmd::BuyMarket, Purchase(kApples, 300));
  const int stack = me.stacks.back().Id;
  const std::int64_t before = Cash();
  Do(Cmd::SellMarket, {.MarketMsg = {{kApples, 100, 1, 0, 40, stack}}});
  // The limit of 40 is only a floor: the bids pay 44.5 each, less 0.25 tax an apple.
  EXPECT_EQ(Cash() - before, 4450 - 25);
  EXPECT_EQ(RefusalOf(Cmd::SellMarket, {.MarketMsg = {{kApples, 201, 1, 0, 40, stack}}}), "物品不足");
  // 48 is more than the bids offer, so the apples leave the stock and wait in the order, still
  // unsold a day later.
  Do(Cmd::SellMarket, {.MarketMsg = {{kApples, 200, 1, 0, 48, stack}}});
  EXPECT_TRUE(me.stacks.empty());
  now += kDay;
  Do(Cmd::LoadData);
  ASSERT_TRUE(OwnOrder());
  Do(Cmd::RevokeMarket, {.Num = OwnOrder()->Id});
  EXPECT_EQ(Held(kApples), 200);
}

TEST_F(TradeTest, TheOwnOffersInTheBookAreBoughtLikeAnyOther) {
  Do(Cmd::BuyMarket, Purchase(kApples, 100));
  Do(Cmd::SellMarket, {.MarketMsg = {{kApples, 100, 1, 0, 45, me.stacks.back().Id}}});
  const std::int64_t before = Cash();
  Do(Cmd::BuyMarket, Purchase(kApples, 40));
  EXPECT_EQ(Held(kApples), 40);
  // The company's offer at 45 is the cheapest, so all 40 apples come out of it. The 1800 paid come
  // straight back, less 40 x 0.25 = 10.
  EXPECT_EQ(OwnOrder()->Numl, 60);
  EXPECT_EQ(before - Cash(), 10) << "only the tax is lost";
}

TEST_F(TradeTest, TheDailyQuotaCanBeRaisedOnce) {
  const auto buyAndSellBack = [&] {
    // A new hour refills the book, so that only the quota can stop a later round.
    now += kHour;
    std::string refusal = RefusalOf(Cmd::BuyMarket, {.MarketMsg = {{kApples, 11'000, 1, 0, 46}}});
    // Selling back recovers the cash. At 45 or more a round costs at least 495,000, so without it
    // the third would fail for lack of money.
    if (refusal.empty())
      Do(Cmd::SellMarket, {.MarketMsg = {{kApples, 11'000, 1, 0, 40, me.stacks.back().Id}}});
    return refusal;
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(buyAndSellBack(), "");
  EXPECT_EQ(buyAndSellBack(), "今日交易额度不足,可以申请额度");
  Do(Cmd::MarketModify, {.Num = -1});
  EXPECT_EQ(buyAndSellBack(), "");
  // A second raise on the same day is refused. The next day starts with the amount traded back at
  // zero.
  EXPECT_NE(RefusalOf(Cmd::MarketModify, {.Num = -1}), "");
  now += kDay;
  Do(Cmd::LoadData);
  EXPECT_EQ(me.company.MkMoney, 0);
}

}  // namespace

}  // namespace game::server::test
