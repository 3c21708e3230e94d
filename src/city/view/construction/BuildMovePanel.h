#pragma once

#include "city/view/construction/BuildMoveItem.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// The buildings stored off the map, one of which may be placed on an empty plot.
class BuildMovePanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void InitShow(int plot);

  VornViewUtils<BuildMoveItem> tool{this, "tool"};
};

}  // namespace game
