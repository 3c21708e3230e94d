#pragma once

#include "core/Table.h"

namespace game {

/// One goods' trading on one game day.
struct TradeLog : Table<TradeLog, wire::TradeLog> {
  /// The day's average trade price; 0 when nothing was traded.
  double Price() const {
    const double units = static_cast<double>(Num) + static_cast<double>(NumAuto);
    return units == 0 ? 0 : (Cost + CostAuto) / units;
  }

  /// The day's average production cost; 0 when nothing was made.
  double PriceMake() const { return MakeNum == 0 ? 0 : MakeCost / static_cast<double>(MakeNum); }
};

}  // namespace game
