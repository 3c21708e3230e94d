/*
 * Checks the trade rules without any window: rounding to a tick, price limits, daily averages,
 * owners' names, the messages that market calls send, and how an order book is sorted and bought
 * from. Most cases build their models directly. The Market tests feed records into the caches or
 * listen on a Wiretap instead.
 */
#include <gmock/gmock.h>

#include "base/Failure.h"
#include "support/Caches.h"
#include "trade/model/OrderBook.h"
#include "trade/model/Trade.h"
#include "trade/model/TradeLog.h"

namespace game {
namespace {

using testing::ElementsAre;

// The sign of `units` gives the side: above zero sells, below zero buys.
Ref<Market> Order(int id, float price, std::int64_t units, int quality = 1) {
  return Market::New({.Id = id, .Quality = quality, .Price = price, .Num = units, .Numl = units});
}

std::vector<int> Ids(const OrderBook::Orders& orders) {
  std::vector<int> ids;
  for (const auto& order : orders) ids.push_back(order->Id);
  return ids;
}

TEST(Trade, RoundsToTheTickWithHalvesToEven) {
  const std::tuple<float, float, float> cases[] = {
      {0, 5, 0},      {7, 0, 7},      {7, -1, 7},       {7, NAN, 7},
      {12.5f, 5, 10}, {17.5f, 5, 20}, {-12.5f, 5, -10}, {1.3f, 0.25f, 1.25f},
  };
  // A tick of zero, below zero or NaN leaves the 7 as it is. 12.5 / 5 is 2.5 and goes to the even
  // 2, giving 10, while 17.5 / 5 is 3.5 and goes to 4, giving 20.
  for (const auto& [value, tick, rounded] : cases)
    EXPECT_EQ(Trade::CheckVlueByUnit(value, tick), rounded) << value;
  EXPECT_THROW(Trade::CheckVlueByUnit(1e12f, 1), Failure);
  EXPECT_THROW(Trade::CheckVlueByUnit(NAN, 1), Failure);
}

TEST(Trade, LimitsEncloseTheBand) {
  const auto limits = [](float low, float high) {
    const auto trade =
        Trade::New({.PriceSell = low, .PriceBuy = high, .PriceUnit = 1, .CostMake = 50, .ProfitMake = 10});
    return std::array{trade->PriceMin(), trade->PriceMax(), trade->PriceMinLimit(), trade->PriceMaxLimit()};
  };
  // The minimum and maximum lie half a unit outside the band of 45 to 60. The outer limits reach
  // further here, but for the wide band below they are the band's own ends.
  EXPECT_THAT(limits(45, 60), ElementsAre(44.5f, 60.5f, 40, 75));
  EXPECT_THAT(limits(30, 90), ElementsAre(29.5f, 90.5f, 30, 90));
}

TEST(TradeLog, AveragesAreZeroForAnEmptyDay) {
  const auto busy =
      TradeLog::New({.Num = 10, .Cost = 100, .NumAuto = 30, .CostAuto = 500, .MakeNum = 4, .MakeCost = 10});
  // Both kinds of trade count together: (100 + 500) / (10 + 30) is 15.
  EXPECT_EQ(busy->Price(), 15);
  EXPECT_EQ(busy->PriceMake(), 2.5);
  // Costs without any units would divide by zero, so both averages have to come out as 0.
  const auto empty = TradeLog::New({.Cost = 100, .MakeCost = 10});
  EXPECT_EQ(empty->Price(), 0);
  EXPECT_EQ(empty->PriceMake(), 0);
}

TEST(Market, NamesOnlyCachedOwners) {
  test::Feed(wire::Company{.Id = 5, .Name = "晨光"}, wire::Market{.Id = 1}, wire::Market{.Id = 2, .Cid = 5});
  // Market 1 was fed without a Cid, and no company 0 is cached to name it.
  EXPECT_EQ(Market::ListByCid(0).at(0)->Cname(), "未知");
  EXPECT_EQ(Market::ListByCid(5).at(0)->Cname(), "晨光");
}

TEST(Market, RequestsReachTheWire) {
  test::Wiretap tap;
  const MarketMsg purchase{.Gid = 2, .Num = 8, .Quality = 1, .Money = 86, .Price = 12};
  Market::SendBuy(purchase, false);
  Market::SendBuy(purchase, true);
  Order(9, 1, 1)->SendRevoke();
  Market::SendLoadSelf();
  Market::SendLoadNum();
  Market::SendModifyLimit();
  Market::SendLoadBook(2);
  // SendBuy's flag travels as Num 1, and a revoke carries the order's id in Num.
  EXPECT_THAT(
      tap.TakeRequests(),
      ElementsAre(wire::Msg{.Cmd = Cmd::BuyMarket, .MarketMsg = purchase},
                  wire::Msg{.Cmd = Cmd::BuyMarket, .Num = 1, .MarketMsg = purchase},
                  wire::Msg{.Cmd = Cmd::RevokeMarket, .Num = 9}, wire::Msg{.Cmd = Cmd::LoadMarketSelf},
                  wire::Msg{.Cmd = Cmd::LoadMarketNum}, wire::Msg{.Cmd = Cmd::MarketModify, .Num = -1},
                  wire::Msg{.Cmd = Cmd::MarketLoad, .Nums = {2, 50, 0, 1}}));
}

TEST(OrderBook, SidesAreSortedStablyFromTheBestPrice) {
  const OrderBook::Orders orders{Order(1, 12, 5), Order(2, 8, -5), Order(3, 10, 5), Order(4, 9, -5),
                                 Order(5, 10, 5), Order(6, 9, -5), Order(7, 1, 0)};
  // Orders 3 and 5 both cost 10 and keep their given order. Order 7 has no units and belongs to
  // neither side.
  EXPECT_THAT(Ids(OrderBook::SellSide(orders)), ElementsAre(3, 5, 1));
  EXPECT_THAT(Ids(OrderBook::BuySide(orders)), ElementsAre(4, 6, 2));
}

TEST(OrderBook, BuyingAtOnceSkipsOrdersWithoutAStar) {
  const OrderBook::Orders sells{Order(1, 10, 5), Order(2, 11, 10, 0), Order(3, 12, 10, 2)};
  using testing::FieldsAre;
  // Walk yields the units taken from each order, the money, the last price paid and whether the
  // wish was met. For 8 units it takes 5 at 10 and 3 at 12, which is 86; 20 units find only 15.
  EXPECT_THAT(OrderBook::Walk(sells, 5), FieldsAre(ElementsAre(5, 0, 0), 50, 10, true));
  EXPECT_THAT(OrderBook::Walk(sells, 8), FieldsAre(ElementsAre(5, 0, 3), 86, 12, true));
  EXPECT_THAT(OrderBook::Walk(sells, 20), FieldsAre(ElementsAre(5, 0, 10), 170, 12, false));
  // The index is inclusive: row 1 adds nothing, having no star, and row 2 brings the sum to 5 +
  // 10.
  EXPECT_EQ(OrderBook::UnitsThrough(sells, 1), 5);
  EXPECT_EQ(OrderBook::UnitsThrough(sells, 2), 15);
}

}  // namespace
}  // namespace game
