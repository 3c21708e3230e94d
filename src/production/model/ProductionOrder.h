#pragma once

#include <cstdint>
#include <vector>

#include "production/model/NeedGoodsItem.h"

namespace game {

/// What a production order would take, before it is given.
struct ProductionOrder {
  struct Material {
    NeedGoodsItem need;

    /// The whole units that neither the stock nor automatic buying provides.
    std::int64_t lacking = 0;
  };

  /// The least quality of the materials: one star below the output.
  static int InputQuality(int outputQuality) { return outputQuality > 1 ? outputQuality - 1 : 0; }

  std::vector<Material> Materials(int units) const;
  int Seconds(int units) const;
  float LabourCost(int units) const;

  /// The most units that time allows and that the stock, or with automatic buying the cash, provides for.
  std::int64_t MostUnits() const;

  Ref<GoodsConfig> goods;
  Ref<Building> building;
  int quality = 1;
  bool isAutoBuy = false;
};

}  // namespace game
