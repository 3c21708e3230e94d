#pragma once

#include "proto/Msg.h"
#include "shell/panel/PanelElement.h"
#include "shell/widgets/VProgressBar.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The page of an apartment building: how full it is, what an hour of letting brings, and starting or
/// stopping the letting.
class BuildApartment : public PanelElement {
 public:
  /// The rent of one level in an hour, when every flat is let.
  static constexpr float kRentPerLevel = 70000;

  using PanelElement::PanelElement;

  void OnShow() override;

  VProgressBar 进度条{this, "进度条"};
  ui::Text 入住率{this, "入住率"};
  ui::Text 租金{this, "租金"};
  ui::Text 工资{this, "工资"};
  ui::Text 利润{this, "利润"};
  Vbutton 停止{this, "停止"};
  Vbutton 开始{this, "开始"};

  Ref<Building> b;

 protected:
  void Awake() override;

 private:
  void Switch();
  void OnSwitched(const Msg& reply);
};

}  // namespace game
