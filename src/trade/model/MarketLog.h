#pragma once

#include "core/Table.h"

namespace game {

/// A company's purchases and sales of one goods on one day.
struct MarketLog : Table<MarketLog, wire::MarketLog> {};

}  // namespace game
