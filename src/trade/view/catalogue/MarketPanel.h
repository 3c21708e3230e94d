#pragma once

#include "shell/panel/UIPanel.h"
#include "trade/view/catalogue/GoodsList.h"

namespace game {

/// The exchange's catalogue. A tap on a goods opens its trade centre or, in choice mode, hands it back.
class MarketPanel : public UIPanel {
 public:
  static inline bool JustChoice = false;
  static inline Action<> OnChoice;

  /// Closes the catalogue and reports the choice.
  static void JustChoiceAction();

  using UIPanel::UIPanel;

  /// Turns this showing into a choice: `act` runs after a tap, and finds the goods in GoodsList::Gid.
  void SetJustChoice(Action<> act);

  GoodsList goods{this, "goods"};

 protected:
  void Awake() override { goods.IsMarket = true; }
  void OnEnable() override;
};

}  // namespace game
