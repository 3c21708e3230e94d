#pragma once

#include "core/Table.h"

namespace game {

/// An order on the exchange: Num above 0 sells, below 0 buys.
struct Market : Table<Market, wire::Market> {};

}  // namespace game
