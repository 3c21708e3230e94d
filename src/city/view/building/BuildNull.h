#pragma once

#include "shell/panel/PanelElement.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The status of an idle building: a way to its details, where an act is set up.
class BuildNull : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override {}

  Vbutton 去设置{this, "去设置"};

 protected:
  void Awake() override;
};

}  // namespace game
