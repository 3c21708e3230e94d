#pragma once

#include "core/Table.h"

namespace game {

/// An open position.
struct StockItem : Table<StockItem, wire::StockItem> {};

}  // namespace game
