/*
 * Trades goods between the player's company and an exchange whose own orders are computed, not
 * stored. SystemOrders derives them from kQuotes and subtracts what bookUse records for the
 * current hour; OrderBook adds the company's standing orders, and Match trades against both. A
 * purchase goes through Match, Stock and Spend, a sale through TakeFrom, Match and Earn, and what
 * finds no partner may stay behind as a standing order. An order's Num is negative for buying and
 * positive for selling, so multiplying by the Side gives a plain count.
 */
#include "localserver/features/Exchange.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"

namespace game::server {
namespace {

constexpr int kBandInTicks = 10;
constexpr std::int64_t kMostUnits = 200'000'000;

/// The sign of an order's quantity.
enum Side { kBuying = -1, kSelling = 1 };

/// One of the exchange's own orders, for any goods.
struct Quote {
  Side side;
  int ticks;  ///< From the reference price.
  int stars;
  int hours;  ///< Its size, in hours of a first-level building's output.
};

// The orders without a star are the ones automatic trading uses.
constexpr std::array<Quote, 14> kQuotes{{{kSelling, 0, 0, 5000},
                                         {kSelling, 1, 1, 8},
                                         {kSelling, 2, 1, 20},
                                         {kSelling, 3, 2, 12},
                                         {kSelling, 4, 2, 40},
                                         {kSelling, 6, 3, 30},
                                         {kSelling, 8, 4, 90},
                                         {kBuying, -1, 1, 6},
                                         {kBuying, -2, 1, 16},
                                         {kBuying, -3, 1, 10},
                                         {kBuying, -4, 1, 36},
                                         {kBuying, -6, 1, 60},
                                         {kBuying, -8, 1, 120},
                                         {kBuying, -kBandInTicks, 0, 5000}}};

// With a reference price of 10 and a tick of 0.5, 4 ticks up is 12 and 10 ticks down is 5.
float PriceAt(const GoodsType& goods, int ticks) {
  return goods.Price + goods.tick * static_cast<float>(ticks);
}

/// What is left of the exchange's own orders.
std::vector<wire::Market> SystemOrders(const Turn& turn, const GoodsType& goods) {
  constexpr int kFirstId = 1'000'000'000;
  const Player& player = turn.player;
  const int hour = turn.now / kHour;
  std::vector<wire::Market> orders;
  // Each goods has a block of 14 ids: goods 3 uses 1000000043 to 1000000056, and goods 4 goes on
  // from 1000000057. As bookUse is keyed by these ids, the order and number of quotes matter.
  int id = kFirstId + goods.Id * static_cast<int>(kQuotes.size());
  for (const Quote& quote : kQuotes) {
    // The id moves on before anything is skipped, so a quote keeps its id when an earlier one is
    // used up. The size is drawn from the id and not from the hour.
    const int percent = 80 + Scatter(++id, 40);
    // A yield of 100 over 8 hours at 90 percent gives 720 units.
    std::int64_t units = ToLong(goods.Yield) * quote.hours * percent / 100;
    // Use from an earlier hour is ignored, which is how the orders refill on the hour.
    if (player.bookHour == hour && player.bookUse.contains(id)) units -= player.bookUse.at(id);
    if (units <= 0 || goods.IsMarket == 0) continue;
    orders.push_back({.Id = id,
                      .Gid = goods.Id,
                      .Quality = quote.stars,
                      .Price = PriceAt(goods, quote.ticks),
                      .Num = units * quote.side,
                      .Lasttime = hour * kHour,
                      .Numl = units * quote.side});
  }
  return orders;
}

// Rounds up to whole money, but in single precision first, so that a tiny excess is dropped:
// 100.0000001 becomes 100 and not 101.
std::int64_t Bill(double money) { return ToLong(std::ceil(static_cast<float>(money))); }

/// Takes the money for a purchase, which counts against the day's quota.
void Spend(const Turn& turn, const std::vector<Lot>& lots, const std::string& what) {
  if (lots.empty()) return;
  wire::Company& company = turn.player.company;
  const std::int64_t bill = Bill(CostOf(lots));
  Pay(turn, bill, {Topic::Exchange, what + GoodsOf(lots[0].gid).Name, DescribeLots(lots)});
  company.MkMoney += static_cast<double>(bill);
  // Tested with this purchase included: of a quota of 1000 with 900 used, a bill of 100 still
  // passes and 101 doesn't.
  Require(company.MkMoney <= company.MkMoneyMax + company.MkMoneyMaxAdd, "今日交易额度不足,可以申请额度");
}

/// Books a sale, whose lots hold what they fetched, and its tax of half a tick a unit.
void Earn(const Turn& turn, const std::vector<Lot>& lots, int buildingId = 0) {
  if (lots.empty()) return;
  const GoodsType& goods = GoodsOf(lots[0].gid);
  // 3 units at a tick of 0.5 make 0.75, which is booked as 1. The tax is an entry of its own, so
  // the sale shows its full proceeds.
  const double tax = goods.tick * static_cast<double>(UnitsIn(lots)) / 2;
  Book(turn, ToLong(CostOf(lots)),
       {Topic::Exchange, "市场卖出:" + goods.Name, DescribeLots(lots), buildingId});
  Book(turn, -ToLong(std::ceil(tax)), {Topic::Tax, "交易税费:" + goods.Name, {}, buildingId});
}

Lot LotOf(const wire::Market& order) { return {order.Gid, order.Quality, std::abs(order.Num), order.Cost}; }

/// What the company sees of a goods: the exchange's orders, then its own.
std::vector<wire::Market> OrderBook(const Turn& turn, const GoodsType& goods) {
  std::vector<wire::Market> book = SystemOrders(turn, goods);
  for (const wire::Market& order : turn.player.orders) {
    if (order.Gid == goods.Id) book.push_back(order);
  }
  return book;
}

/// Carries out the company's side of `units` of one of its standing orders.
void FillOwnOrder(const Turn& turn, wire::Market& order, std::int64_t units) {
  Lot lot = LotOf(order);
  // The filled part takes its share of the cost, and this must be done while lot.units is still
  // the whole order. Filling 40 of 100 units that hold 500 moves 200 and leaves 300.
  lot.cost *= static_cast<double>(units) / static_cast<double>(lot.units);
  lot.units = units;
  const Side side = order.Num > 0 ? kSelling : kBuying;
  // A sale earns the order's own price. For a purchase the money was taken when the order was
  // placed, so only the goods come in, at the cost that was held.
  if (side == kSelling) {
    Earn(turn, {{lot.gid, lot.quality, units, order.Price * static_cast<double>(units)}});
  } else {
    Stock(turn, lot);
  }
  order.Cost -= lot.cost;
  // Moves Num towards zero from either side: a purchase of -100 filled by 40 becomes -60.
  order.Numl = order.Num -= units * side;
  // After this `order` may refer to a removed record, so callers must not touch it again.
  if (order.Num == 0) turn.player.orders.Remove(order.Id);
}

/// Trades up to `wish.Num` units with the orders of one side that are within `wish.Price` and have at least
/// `leastStars`, best price first. The company's own orders take part, as they do in the client's estimate.
std::vector<Lot> Match(const Turn& turn, const wire::MarketMsg& wish, Side side, int leastStars) {
  Player& player = turn.player;
  // The first trade of a new hour forgets the old use. This has to happen before the book is
  // built, because bookHour now matches and old use would be subtracted from the new orders.
  if (std::exchange(player.bookHour, turn.now / kHour) != turn.now / kHour) player.bookUse.clear();
  // A copy, so FillOwnOrder can remove standing orders while the loop runs.
  std::vector<wire::Market> book = OrderBook(turn, GoodsOf(wish.Gid));
  SortBy(book, [side](const wire::Market& order) { return side == kSelling ? order.Price : -order.Price; });

  std::vector<Lot> lots;
  for (const wire::Market& order : book) {
    const bool inReach = side == kSelling ? order.Price <= wish.Price : order.Price >= wish.Price;
    // Orders of the other side come out negative here and are skipped below, as is everything once
    // the wish is met.
    const std::int64_t units = std::min(wish.Num - UnitsIn(lots), order.Num * side);
    if (!inReach || units <= 0 || order.Quality < leastStars) continue;
    if (wire::Market* own = player.orders.Find(order.Id)) {
      FillOwnOrder(turn, *own, units);
    } else {
      player.bookUse[order.Id] += units;
    }
    // In single precision, like the client's buy button.
    lots.push_back({wish.Gid, order.Quality, units, order.Price * static_cast<float>(units)});
  }
  return lots;
}

/// An order's Cost is what it holds: the money of a purchase, or the cost of the goods for sale.
void PlaceOrder(const Turn& turn, Side side, const Lot& lot, float price) {
  constexpr int kMostOrders = 50;
  const GoodsType& goods = GoodsOf(lot.gid);
  Player& player = turn.player;
  // The client's price field may snap to the tick beyond the band.
  Require(price >= PriceAt(goods, -kBandInTicks - 1), ErrorMsg::价格太低);
  // With a reference price of 100 and a tick of 1, prices from 89 to 111 are accepted.
  Require(price <= PriceAt(goods, kBandInTicks + 1), ErrorMsg::你的价格太离谱了);
  Require(std::distance(player.orders.begin(), player.orders.end()) < kMostOrders, "挂单太多了,请先撤回一些");
  player.orders.Add({.Id = player.NewId(),
                     .Cid = player.company.Id,
                     .Gid = lot.gid,
                     .Quality = lot.quality,
                     .Price = price,
                     .Num = lot.units * side,
                     .Cost = lot.cost,
                     .Lasttime = turn.now,
                     .Numl = lot.units * side});
}

wire::MarketMsg CheckedWish(const Call& call) {
  Require(call.request.MarketMsg.has_value(), ErrorMsg::参数错误);
  const wire::MarketMsg& wish = *call.request.MarketMsg;
  // The price and the total must be finite: a NaN total, for one, would look to BuyAtOnce as if
  // none had been named.
  Require(wish.Num > 0 && wish.Num <= kMostUnits && std::isfinite(wish.Price) && std::isfinite(wish.Money),
          ErrorMsg::参数错误);
  Require(Existing(TheWorld().goods, wish.Gid, ErrorMsg::参数错误).IsMarket != 0, "这种商品暂时无法交易");
  return wish;
}

// Stocks the goods but takes no money; the caller has to follow with Spend.
std::vector<Lot> Buy(const Turn& turn, const wire::MarketMsg& wish) {
  std::vector<Lot> lots = Match(turn, wish, kSelling, wish.Quality);
  for (const Lot& lot : lots) Stock(turn, lot);
  return lots;
}

/// The buy form names its total and gets everything for that or nothing. The storage centre names none and
/// takes what there is.
std::string BuyAtOnce(const Turn& turn, const wire::MarketMsg& wish) {
  const std::vector<Lot> lots = Buy(turn, wish);
  if (wish.Money > 0) {
    // By now orders are filled and goods are stocked, so these tests count on a refused request
    // leaving the player as before.
    Require(UnitsIn(lots) == wish.Num, ErrorMsg::销售商品不足);
    Require(static_cast<double>(Bill(CostOf(lots))) <= wish.Money, ErrorMsg::市场订单已不存在);
  }
  Spend(turn, lots, "市场买入:");
  if (lots.empty()) return {};
  return Format("成功买入 {0}x{1}", GoodsOf(wish.Gid).Name,
                FormatNumber(static_cast<double>(UnitsIn(lots)), 0));
}

std::string BuyOrWait(const Turn& turn, wire::MarketMsg wish) {
  // A waiting purchase is for one star, and goods with more stars are taken too if the price fits.
  wish.Quality = 1;
  const std::vector<Lot> lots = Buy(turn, wish);
  Spend(turn, lots, "市场买入:");
  const std::int64_t units = wish.Num - UnitsIn(lots);
  if (units == 0) return "买单已全部成交";

  // Held in whole money, so Cost is what Spend takes below: 3 units at 2.5 make 7.5 and hold 8.
  const Lot rest{wish.Gid, wish.Quality, units, std::ceil(wish.Price * static_cast<float>(units))};
  PlaceOrder(turn, kBuying, rest, wish.Price);
  Spend(turn, {rest}, "挂单买入:");
  return "挂单成功";
}

}  // namespace

wire::Trade TradeOf(const Turn& turn, const GoodsType& goods) {
  wire::Trade trade{.Id = goods.Id,
                    .Price = goods.Price,
                    .PriceBase = goods.PriceBase,
                    .PriceSell = PriceAt(goods, -kBandInTicks),
                    .PriceBuy = PriceAt(goods, kBandInTicks),
                    .PriceUnit = goods.tick,
                    .CostMake = goods.Cost,
                    .ProfitMake = goods.Price - goods.Cost};
  for (const wire::Market& order : SystemOrders(turn, goods)) {
    // Leaves out the orders without a star, which would dwarf the others, and the company's own
    // orders aren't counted either.
    if (order.Quality > 0) (order.Num > 0 ? trade.SellNum : trade.BuyNum) += std::abs(order.Num);
  }
  return trade;
}

void FillRestingOrders(const Turn& turn) {
  // A copy, because filling an order removes it from the player's table.
  const Table<wire::Market> orders = turn.player.orders;
  for (const wire::Market& order : orders) {
    const float reference = GoodsOf(order.Gid).Price;
    // At a reference price of 10, a sale at 9.5 or a purchase at 10.5 is filled, at the order's
    // own price. A sale at 10.5 goes on waiting.
    const bool isFair = order.Num > 0 ? order.Price <= reference : order.Price >= reference;
    if (isFair && turn.now - order.Lasttime >= kHour)
      FillOwnOrder(turn, *turn.player.orders.Find(order.Id), std::abs(order.Num));
  }
}

void SellAtReferencePrice(const Turn& turn, const Lot& lot, int buildingId) {
  Earn(turn, {{lot.gid, lot.quality, lot.units, GoodsOf(lot.gid).Price * static_cast<double>(lot.units)}},
       buildingId);
}

void OnMarketLoad(Call& call) {
  const GoodsType& goods = Existing(TheWorld().goods, call.Argument(0), ErrorMsg::参数错误);
  // Comes before the book is listed, so orders filled just now no longer show up.
  FillRestingOrders(call);
  wire::Put(call.reply, TradeOf(call, goods));
  for (const wire::Market& order : OrderBook(call, goods)) wire::Put(call.reply, order);
}

void OnBuyMarket(Call& call) {
  const wire::MarketMsg wish = CheckedWish(call);
  call.reply.Message = call.request.Num == 0 ? BuyAtOnce(call, wish) : BuyOrWait(call, wish);
}

void OnSellMarket(Call& call) {
  const wire::MarketMsg wish = CheckedWish(call);
  wire::Goods& stack = Existing(call.player.stacks.Find(wish.Id), ErrorMsg::物品不足);
  Require(stack.Gid == wish.Gid && stack.Num >= wish.Num, ErrorMsg::物品不足);
  Require(stack.IsLock == 0, ErrorMsg::物品已锁定);
  Require(stack.Quality > 0, ErrorMsg::产品不符合或者品质不达标);

  Lot rest = TakeFrom(call, stack, wish.Num);
  std::vector<Lot> sold = Match(call, wish, kBuying, 1);
  // Match reports the stars of the purchase orders, but what changes hands is the player's goods
  // with their own quality.
  for (Lot& lot : sold) lot.quality = rest.quality;
  Earn(call, sold);
  rest.units -= UnitsIn(sold);
  // The rest keeps its share of the cost: 100 units that cost 400, with 30 sold, leave 70 units at
  // 280.
  rest.cost *= static_cast<double>(rest.units) / static_cast<double>(wish.Num);
  if (rest.units > 0) PlaceOrder(call, kSelling, rest, wish.Price);
}

void OnRevokeMarket(Call& call) {
  const wire::Market& order = Existing(call.player.orders.Find(call.request.Num), ErrorMsg::市场订单已不存在);
  if (order.Num > 0) {
    Stock(call, LotOf(order));
  } else {
    wire::Company& company = call.player.company;
    Book(call, ToLong(order.Cost),
         {Topic::Exchange, "撤回买单:" + GoodsOf(order.Gid).Name, DescribeLots({LotOf(order)})});
    // MkMoney counts a single day's spending, so only an order placed today gives its quota back.
    if (DayOf(order.Lasttime) == DayOf(call.now))
      company.MkMoney = std::max(company.MkMoney - order.Cost, 0.0);
  }
  call.player.orders.Remove(order.Id);
}

void OnMarketModify(Call& call) {
  constexpr int kMoreQuota = -1;
  wire::Company& company = call.player.company;
  Require(call.request.Num == kMoreQuota, ErrorMsg::参数错误);
  Require(company.MkMoneyMaxAdd == 0, "今天已经申请过额度了");
  // Doubles the limit, from 1000 to 2000 for example. The test above refuses a second request
  // while the extra is in place.
  company.MkMoneyMaxAdd = company.MkMoneyMax;
}

}  // namespace game::server
