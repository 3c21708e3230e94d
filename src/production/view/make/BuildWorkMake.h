/*
 * Declares the widgets that show a running order, each bound to its scene object by name. Awake
 * wires the buttons once, and OnShow refills the rest from the current building.
 */
#pragma once

#include "shell/panel/PanelElement.h"
#include "shell/widgets/StarUnit.h"
#include "shell/widgets/VProgressBar.h"
#include "shell/widgets/VbuttonChoice.h"

namespace game {

/// The status of a building that is producing.
class BuildWorkMake : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  ui::Image image{this, "image"};
  ui::Text 产品名称{this, "产品名称"};
  StarUnit Star{this, "Star"};
  ui::Text 生产加速{this, "生产加速"};
  ui::Text 单位成本{this, "单位成本"};
  ui::Text 熟练度效果{this, "熟练度效果"};
  VProgressBar 任务时间{this, "任务时间"};
  VProgressBar 单位时间{this, "单位时间"};
  VbuttonChoice 连续生产_选择{this, "连续生产"};
  // The same widget seen as a plain button, so that no second one is bound to that name. It must
  // stay below the member it refers to, as members are initialised in the order of declaration.
  Vbutton& 连续生产 = 连续生产_选择;
  VbuttonChoice 自动出售{this, "自动出售"};
  Vbutton 取消生产{this, "取消生产"};

 protected:
  void Awake() override;

 private:
  void AskToCancel();
  void SendRepeating();
  void OnAutoSellFlipped();
};

}  // namespace game
