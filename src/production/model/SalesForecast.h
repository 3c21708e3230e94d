#pragma once

#include <vector>

#include "base/Ref.h"
#include "shell/Records.h"

namespace game {

/// What a shop would earn by selling a selection of goods, each for an equal share of the time.
struct SalesForecast {
  struct Plan {
    std::vector<int> gids;
    int hours = 1;
    bool fromStock = true;
    bool qualityFirst = false;
  };

  /// All zero for an empty selection.
  static SalesForecast Of(const Ref<Building>& shop, const Plan& plan);

  /// The takings at the price without a star; `qualityBonus` comes on top.
  double revenue = 0;
  double qualityBonus = 0;

  /// What the stock cost, plus what it lacks at the exchange's reference price.
  double goodsCost = 0;
  float baseWages = 0;
  float managementFee = 0;
  double profit = 0;
  float salesBonus = 0;

  /// The share of the planned sales that the stock covers; 0 when none are planned.
  double stockShare = 0;
  bool isShortOfStock = false;
};

}  // namespace game
