#pragma once

#include "core/Table.h"

namespace game {

/// A closed position.
struct StockAccountLog : Table<StockAccountLog, wire::StockAccountLog> {};

}  // namespace game
