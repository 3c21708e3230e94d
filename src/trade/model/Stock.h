#pragma once

#include "core/Table.h"

namespace game {

/// An instrument of the stock exchange.
struct Stock : Table<Stock, wire::Stock> {};

}  // namespace game
