#pragma once

#include "core/Table.h"

namespace game {

/// The exchange's statistics of one goods on one day.
struct TradeLog : Table<TradeLog, wire::TradeLog> {};

}  // namespace game
