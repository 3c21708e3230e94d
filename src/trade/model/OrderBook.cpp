/*
 * Splits a list of orders into its two sides and reckons what a purchase would take from the sell
 * side. SellSide has to come before Walk and UnitsThrough, which go through the list in its given
 * order and do not sort it. Orders with a Numl of 0 belong to neither side.
 */
#include "trade/model/OrderBook.h"

#include "base/Checked.h"

namespace game::OrderBook {
namespace {

float PriceOf(const Ref<Market>& order) { return order->Price; }

}  // namespace

Orders SellSide(Orders orders) {
  std::erase_if(orders, [](const Ref<Market>& order) { return order->Numl <= 0; });
  SortBy(orders, PriceOf);
  return orders;
}

Orders BuySide(Orders orders) {
  std::erase_if(orders, [](const Ref<Market>& order) { return order->Numl >= 0; });
  SortByDescending(orders, PriceOf);
  return orders;
}

Purchase Walk(const Orders& sellSide, std::int64_t quantity) {
  Purchase purchase{.takes = std::vector<std::int64_t>(sellSide.size())};
  for (std::size_t place = 0; place < sellSide.size() && !purchase.isCovered; ++place) {
    const Market& order = *sellSide[place];
    // A skipped order keeps its 0 in takes, so places there still match those in sellSide.
    if (order.Quality == 0) continue;
    // Buying 40 from 30 units at 2 and 50 at 2.5 takes 30 and 10: money is 85, topPrice 2.5, and
    // the purchase is covered.
    const auto take = std::min(quantity, order.Num);
    purchase.takes[place] = take;
    purchase.topPrice = std::max(purchase.topPrice, order.Price);
    purchase.money += order.Price * static_cast<float>(take);
    quantity = CheckedSubtract(quantity, take);
    purchase.isCovered = quantity <= 0;
  }
  return purchase;
}

std::int64_t UnitsThrough(const Orders& sellSide, int id) {
  std::int64_t units = 0;
  for (const auto& order : sellSide) {
    // This comes before the id is compared, so the id of an order without a star yields the total.
    if (order->Quality == 0) continue;
    units = CheckedAdd(units, order->Num);
    if (order->Id == id) break;
  }
  return units;
}

}  // namespace game::OrderBook
