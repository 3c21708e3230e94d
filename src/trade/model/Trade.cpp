/*
 * Rounds prices to whole ticks and derives the chart's starting range from cost and profit,
 * widened where needed to take in PriceBuy and PriceSell.
 */
#include "trade/model/Trade.h"

#include "base/Checked.h"

namespace game {

float Trade::CheckVlueByUnit(float value, float unit) {
  const bool hasTick = unit > 0;
  if (value == 0 || !hasTick) return value;
  // With a unit of 2, the value 5 is 2.5 units and becomes 4, while 7 is 3.5 units and becomes 8.
  return static_cast<float>(RoundToInt(value / unit)) * unit;
}

float Trade::PriceMaxLimit() const {
  constexpr double kProfitsAboveCost = 2.5;
  // A cost of 10 and a profit of 2 give 15 here and 8 as the minimum, before ticks and band.
  return std::max(CheckValue(static_cast<float>(CostMake + kProfitsAboveCost * ProfitMake)), PriceBuy);
}

float Trade::PriceMinLimit() const {
  return std::min(PriceSell, CheckValue(static_cast<float>(CostMake - ProfitMake)));
}

}  // namespace game
