#pragma once

#include <array>

#include "shell/panel/PanelElement.h"
#include "shell/widgets/VbuttonChoice.h"

namespace game {

/// The settings page for what is shown on and about buildings.
class SysSelfMB : public PanelElement {
 public:
  using PanelElement::PanelElement;

  enum Switch { kRenameBox, kWarningIcons };

  void OnShow() override;

  std::array<VbuttonChoice, 2> 单选框组{{{this, "建筑改名框"}, {this, "建筑提示图标"}}};

 protected:
  void Awake() override;
};

}  // namespace game
