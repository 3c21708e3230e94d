#pragma once

#include "city/view/building/BuildAction.h"
#include "production/view/make/GoodsItem.h"
#include "shell/panel/PanelElement.h"

namespace game {

/// The details page of a plant, laboratory or mine: what it is making, and a card for all that it can make.
class MakeInfo : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  /// The order that is being made.
  BuildAction 生产过程{this, "生产过程"};
  ui::Group 资源勘探{this, "资源勘探"};
  Vbutton explore{&资源勘探, "explore"};
  VornViewUtils<GoodsItem> GoodsItems{this, "GoodsItems"};

 protected:
  void OnEnable() override;
};

}  // namespace game
