#pragma once

#include <cstdint>
#include <vector>

#include "trade/model/Market.h"

/// The two sides of one goods' order book, and what buying from it at once would come to.
namespace game::OrderBook {

using Orders = std::vector<Ref<Market>>;

/// Cheapest first; orders of one price keep their order.
Orders SellSide(Orders orders);

/// Dearest first; orders of one price keep their order.
Orders BuySide(Orders orders);

struct Purchase {
  /// The units taken from each sell order, by its place in the list.
  std::vector<std::int64_t> takes;
  double money = 0;
  float topPrice = 0;
  bool isCovered = false;
};

/// Matches `quantity` against the sell side as the server will. Only orders with a star are taken from.
Purchase Walk(const Orders& sellSide, std::int64_t quantity);

/// The units with a star on the sell side, up to and including order `id`; all of them if it is not one.
std::int64_t UnitsThrough(const Orders& sellSide, int id);

}  // namespace game::OrderBook
