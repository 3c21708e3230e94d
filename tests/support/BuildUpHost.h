#pragma once

#include "city/view/construction/BuildUp.h"
#include "shell/panel/UIPanel.h"

namespace game::test {

/// Stands in for the building window: it shows one building and its construction page.
struct BuildUpHost : UIPanel {
  using UIPanel::UIPanel;

  /// Opens the window on the building and shows the page.
  static BuildUpHost& Show(const Ref<Building>& building) {
    auto& host = Open<BuildUpHost>();
    PanelElement::CurrentPanel = &host;
    PanelElement::SetCurrentBuild(building);
    host.page.SetShow(true);
    return host;
  }

  BuildUp page{this, "page"};
};

}  // namespace game::test
