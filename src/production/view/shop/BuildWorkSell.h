/*
 * Declares the widgets for a shop's running sale. The texts, the bar and the cards are filled by
 * OnShow, while Awake only wires the button that stops the sale.
 */
#pragma once

#include "production/view/shop/SellGoodsItem.h"
#include "shell/panel/PanelElement.h"
#include "shell/panel/VornViewUtils.h"
#include "shell/widgets/VProgressBar.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The status of a shop that is open.
class BuildWorkSell : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  ui::Text 店铺名气{this, "店铺名气"};
  ui::Text 零售加速{this, "零售加速"};
  VProgressBar VPBar{this, "VPBar"};
  VornViewUtils<SellGoodsItem> Items{this, "Items"};
  Vbutton 停止零售{this, "停止零售"};

 protected:
  void Awake() override;
};

}  // namespace game
