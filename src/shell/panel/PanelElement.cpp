/*
 * A page is activated before OnShow draws it, and all pages share one current building, readable
 * only while the current window is active.
 */
#include "shell/panel/PanelElement.h"

#include "shell/panel/UIPanel.h"

namespace game {

PanelElement::PanelElement(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) { Hide(); }

void PanelElement::SetShow(bool IsShow) {
  SetActive(IsShow);
  if (IsShow) OnShow();
}

Ref<Building> PanelElement::CurrentBuild() {
  return CurrentPanel && CurrentPanel->IsActiveSelf() ? _CurrentBuild : nullptr;
}

}  // namespace game
