#pragma once

#include "core/Table.h"

namespace game {

/// The exchange's state for one goods; its id is the goods' id. Orders are priced from `PriceSell` up to
/// `PriceBuy`, in whole ticks of `PriceUnit`.
struct Trade : Table<Trade, wire::Trade> {
  /// The nearest whole multiple of `unit`, halves to the even one. A unit that is not above 0 leaves the
  /// value as it is. Throws a Failure when the number of units is beyond 32 bits.
  static float CheckVlueByUnit(float value, float unit);

  float CheckValue(float value) const { return CheckVlueByUnit(value, PriceUnit); }

  // The limits of the buy form's price: half a tick outside the band.
  float PriceMax() const { return PriceBuy + 0.5f * PriceUnit; }
  float PriceMin() const { return PriceSell - 0.5f * PriceUnit; }

  // The range that the history chart starts with.
  float PriceMaxLimit() const;
  float PriceMinLimit() const;
};

}  // namespace game
