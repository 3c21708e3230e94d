/*
 * Sets the tap threshold on start and wires the button by its own name: one landmark opens the
 * market, another is disabled, other names change nothing.
 */
#include "shell/widgets/ButtonAlphaUnit.h"

#include "trade/view/catalogue/MarketPanel.h"

namespace game {

void ButtonAlphaUnit::WireLandmark(std::string_view name, ui::Button& landmark) {
  if (name == kExchange) landmark.OnClick({kStatic, &UIPanel::Open<MarketPanel>});
  // The game has no warehouse window yet.
  if (name == kWarehouse) landmark.SetInteractable(false);
}

void ButtonAlphaUnit::Start() {
  threshold_.Set(alphaHitTestMinimumThreshold);
  WireLandmark(Name(), button);
}

}  // namespace game
