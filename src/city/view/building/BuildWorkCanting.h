#pragma once

#include "shell/panel/PanelElement.h"
#include "shell/widgets/VProgressBar.h"

namespace game {

/// The status of a restaurant that serves its menu.
class BuildWorkCanting : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  VProgressBar 时间进度条{this, "时间进度条"};
};

}  // namespace game
