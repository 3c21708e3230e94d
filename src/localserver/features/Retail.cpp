/*
 * Sells goods over time in shops and restaurants. OpenShop begins a period; CollectTakings asks
 * Sell what was sold since Checktime, then books income, purchases and wages, adds experience and
 * fame, and reopens or closes the shop. The goods on offer come from the building type for a
 * restaurant and from the extension record for a shop. Stock is taken at collection time, and
 * anything lacking is bought then, so a shop does not run out.
 */
#include "localserver/features/Retail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "localserver/features/Buildings.h"
#include "localserver/rules/Acts.h"
#include "localserver/rules/Rates.h"
#include "localserver/rules/Warehouse.h"
#include "localserver/world/Sheet.h"

namespace game::server {
namespace {

// Lots in bought are also in sold: they are paid for as purchases and earn money as sales.
struct Takings {
  double money = 0;
  std::vector<Lot> sold;
  std::vector<Lot> bought;
};

bool IsRestaurant(const wire::Building& shop) { return TypeOf(shop).kind() == Kind::Restaurant; }

std::vector<int> Offer(const Turn& turn, const wire::Building& shop) {
  return IsRestaurant(shop) ? TypeOf(shop).goods : ParseIds(ExtensionOf(turn, shop).Info);
}

/// The goods on offer take turns, so each has an equal share of the time.
double UnitsPerHour(const Turn& turn, const wire::Building& shop, int gid, std::size_t offered) {
  return HourlySales(turn, shop, GoodsOf(gid)) / static_cast<double>(offered);
}

// Takes the stock out of the warehouse but leaves cash and Checktime alone. The caller must move
// Checktime on afterwards, or the same hours would be sold again.
Takings Sell(const Turn& turn, const wire::Building& shop, int seconds) {
  // The client keeps the quality-first switch in Price.
  const Pick pick = shop.Price > 0 ? Pick::BestFirst : Pick::CheapestFirst;
  const std::vector<int> offer = Offer(turn, shop);
  const int before = shop.Checktime - shop.Starttime;
  Takings takings;
  for (const int gid : offer) {
    // Counted from the opening, so that collecting often loses no fractions.
    const double rate = UnitsPerHour(turn, shop, gid, offer.size());
    // Demand is the difference between two running totals. At 2.25 units an hour, four hourly
    // collections give 9 units in all, where rounding each hour down by itself would give 8.
    const std::int64_t demand = ToLong(rate * (before + seconds) / kHour) - ToLong(rate * before / kHour);
    std::vector<Lot> lots = Take(turn, {gid, 0, demand}, pick);
    if (const std::int64_t lacking = demand - UnitsIn(lots); lacking > 0) {
      // Goods bought to fill the gap have quality 0, so they bring in the plain retail price.
      takings.bought.push_back(lots.emplace_back(Supplied(gid, 0, lacking)));
    }
    for (const Lot& lot : lots) {
      takings.money += RetailPrice(turn, shop, GoodsOf(gid), lot.quality) * static_cast<double>(lot.units);
      takings.sold.push_back(lot);
    }
  }
  return takings;
}

std::string Receipt(const std::vector<Lot>& sold) {
  std::string text;
  for (const Lot& lot : sold) {
    text += Format("{0}Q{1}x{2}\n", GoodsOf(lot.gid).Name, lot.quality,
                   FormatNumber(static_cast<double>(lot.units), 0));
  }
  return text + "成本: " + FormatCurrency(CostOf(sold), 0);
}

/// Fame grows with the hours open, and faster for the best goods sold.
void GainFame(wire::Building& shop, const std::vector<Lot>& sold, double hours) {
  constexpr double kFamePerStarHour = 0.01;
  constexpr double kMostFame = 100;
  int best = 0;
  for (const Lot& lot : sold) best = std::max(best, lot.quality);
  // Ten hours with a three-star lot as the best sale add 0.3. Sales of quality 0 add nothing, and
  // fame stops at 100.
  shop.Score = static_cast<float>(std::min(shop.Score + hours * best * kFamePerStarHour, kMostFame));
}

std::vector<int> CheckedSelection(const wire::Building& shop, const std::string& list) {
  std::vector<int> selection;
  for (const std::string& entry : Split(list, ",")) {
    // An entry that is not a number becomes 0 and has to pass the same test as a real id.
    const int gid = TryParseInt(entry).value_or(0);
    Require(TypeOf(shop).Handles(gid), ErrorMsg::产品与建筑不匹配);
    // Duplicates are dropped because the length of the list divides the selling time; a repeated
    // id would get two shares.
    if (std::ranges::find(selection, gid) == selection.end()) selection.push_back(gid);
  }
  return selection;
}

}  // namespace

void OpenShop(const Turn& turn, wire::Building& shop) {
  const std::vector<int> offer = Offer(turn, shop);
  double fastest = 0;
  for (const int gid : offer) fastest = std::max(fastest, UnitsPerHour(turn, shop, gid, offer.size()));
  // The cycle is the time the fastest goods need for one unit: 20 units an hour make it 180
  // seconds.
  Begin(turn, shop, IsRestaurant(shop) ? Act::Serving : Act::Selling, LongestOrder(turn.player.company),
        static_cast<float>(kHour / fastest));
  shop.Goon = 1;
}

std::string CollectTakings(const Turn& turn, wire::Building& shop) {
  const int seconds = UncollectedSeconds(turn, shop);
  const double hours = static_cast<double>(seconds) / kHour;
  const Takings takings = Sell(turn, shop, seconds);
  const std::int64_t wages = ToLong(RoundEven(HourlyWages(turn, shop) * hours));
  // Wages and purchases go through Book rather than Pay, since the sales have already happened and
  // a lack of cash must not block the collection.
  Book(turn, ToLong(RoundEven(takings.money)),
       {Topic::Retail, "零售:" + NameOf(shop), Receipt(takings.sold), shop.Id});
  Book(turn, -PriceOf(takings.bought),
       {Topic::Exchange, "自动进货:" + NameOf(shop), DescribeLots(takings.bought), shop.Id});
  Book(turn, -wages, {Topic::Wages, "工资:" + NameOf(shop), {}, shop.Id});
  // Experience follows the gross takings, before purchases and wages.
  Reward(turn, takings.money);
  GainFame(shop, takings.sold, hours);
  shop.Checktime += seconds;

  // Reopening restarts Starttime and Checktime at the current time, so the running totals in Sell
  // begin again from zero and the time since closing sells nothing.
  if (HasEnded(turn, shop)) shop.Goon > 0 ? OpenShop(turn, shop) : MakeIdle(shop);
  return takings.sold.empty() ? ""
                              : Format("{0} 营业收入 {1}", NameOf(shop), FormatCurrency(takings.money, 0));
}

void OnBuildSellNew(Call& call) {
  wire::Building& shop = call.OwnBuilding(call.Argument(0));
  Require(TypeOf(shop).kind() == Kind::Shop, ErrorMsg::建筑类型不匹配);
  // Checked before the shop is stopped, so a bad list leaves a running shop open.
  const std::vector<int> selection = CheckedSelection(shop, call.request.Message);
  const bool isUpdate = call.Argument(1) != 0;
  // An update has to stop the current sale first, because RequireReady follows.
  if (isUpdate && ActOf(shop) == Act::Selling) Stop(call, shop);
  RequireReady(call, shop);
  // OpenShop reads the selection back from the extension record, so it must be stored before that
  // call.
  ExtensionOf(call, shop).Info = JoinIds(selection);
  shop.Price = call.Argument(2) != 0 ? 1 : 0;
  OpenShop(call, shop);
}

}  // namespace game::server
