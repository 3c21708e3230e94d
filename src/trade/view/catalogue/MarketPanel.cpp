#include "trade/view/catalogue/MarketPanel.h"

namespace game {

void MarketPanel::JustChoiceAction() {
  ClosePanel();
  if (JustChoice) OnChoice();
}

void MarketPanel::SetJustChoice(Action<> act) {
  // The showing resets the mode, so it is set a moment after.
  constexpr float kAfterShowing = 0.1F;
  OnChoice = std::move(act);
  VornWait(kAfterShowing, {kStatic, [] { JustChoice = true; }});
}

void MarketPanel::OnEnable() {
  JustChoice = false;
  goods.InitShow();
}

}  // namespace game
