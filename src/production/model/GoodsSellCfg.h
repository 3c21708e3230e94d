#pragma once

#include <string>

#include "core/Table.h"
#include "shell/Records.h"

namespace game {

/// How one goods sells in shops. Its id is the goods' id.
struct GoodsSellCfg : Table<GoodsSellCfg, wire::GoodsSellCfg> {
  /// How much faster than its level alone the shop sells; 0.05 is 5 %.
  static float _销量加成(const Ref<Building>& b);

  /// The level of the own company's brand centre. Each level adds a tenth to the premium for quality.
  static int BrandLevel();
  static constexpr int kBrandLevelsToDouble = 10;

  float PriceSellMin() const;
  float PriceSellMax() const;
  std::string NeedIndexStr() const;

  /// The profit on one unit without a star. The first result holds for the life of the record, whatever wages
  /// are passed later.
  float PriceSellByWages(float wages);

  /// The share of that profit which quality adds.
  double ProfitPerByQuality(double quality) const;

  /// What quality adds to the price. `wages` are those of the shop's type.
  double PriceSellAddByQuality(double quality, float wages);

  /// What a customer of the own company pays for one unit.
  float RetailPrice(double quality, float wages);

  /// Units that the shop sells in an hour. A shop of level 0 is first raised to level 1.
  float _实际销量(const Ref<Building>& b) const;

  /// Seconds that the shop takes to sell one unit.
  float Sell1NeedTime(const Ref<Building>& b) const;

 private:
  float 理论单件利润 = 0;
};

}  // namespace game
