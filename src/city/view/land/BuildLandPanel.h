#pragma once

#include "city/view/land/BuildLandGaikuangPage.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// One plot of the city, to lease, to give up, or to buy the next plot of its range.
class BuildLandPanel : public UIPanel {
 public:
  /// The plot shown; it stays until the next opener sets another.
  static inline int idx = -1;

  using UIPanel::UIPanel;

  /// Chooses the plot. The caller then shows page 0, which draws it.
  BuildLandPanel& InitShow(int plot);

  BuildLandGaikuangPage gaikuang{this, "gaikuang"};

 protected:
  void Awake() override { SetTabs({{"概况", &gaikuang}}); }
};

}  // namespace game
