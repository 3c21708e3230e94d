#pragma once

#include "core/Table.h"
#include "shell/Records.h"

namespace game {

/// The price and unlock level of one plot; its Id is the plot's index. The first plots open by the company's
/// level. Then come a range for gold and a range for cash, each bought strictly in sequence.
struct LandCfg : Table<LandCfg, wire::LandCfg> {
  static constexpr int GoldLandIdx = 14;
  static constexpr int GoldLandLen = 11;
  static constexpr int MoneyLandIdx = 25;
  static constexpr int MoneyLandLen = 15;

  /// Whether the company may use the plot, by level, purchase or a running lease of the own company.
  static bool CheckIsOpen(int idx, const Ref<Company>& cpy);
};

}  // namespace game
