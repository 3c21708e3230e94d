#pragma once

#include <array>

#include "account/view/ledger/FinItem.h"
#include "shell/panel/PanelElement.h"
#include "shell/panel/VornViewUtils.h"

namespace game {

/// The money log of one building, with its income and spending of the last two days.
class JiluMB : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  /// Income and spending of the 24 hours before the last 24, then of the last 24.
  enum Sum { kEarlierIncome, kEarlierSpending, kLastIncome, kLastSpending };

  VornViewUtils<FinItem> tool{this, "tool"};
  std::array<ui::Text, 4> texts{
      {{this, "前日收入"}, {this, "前日支出"}, {this, "今日收入"}, {this, "今日支出"}}};
  std::array<double, 4> moneys{};

 private:
  void OnLoaded();
};

}  // namespace game
