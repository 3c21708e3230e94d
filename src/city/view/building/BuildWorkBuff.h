#pragma once

#include "shell/panel/PanelElement.h"
#include "shell/widgets/InputUnit.h"
#include "shell/widgets/VProgressBar.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The page of a centre: its paid period, its price in gold a day, its effect, and renewing or ending it.
class BuildWorkBuff : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  VProgressBar 时间进度条{this, "时间进度条"};
  ui::Text 金币工资{this, "金币工资"};
  ui::Text 建筑效果{this, "建筑效果"};
  ui::Text 建筑效果标题{this, "建筑效果标题"};
  /// The paid period has run out.
  ui::Text 消耗金币提醒{this, "消耗金币提醒"};
  Vbutton 续费{this, "续费"};
  Vbutton 终止{this, "终止"};
  InputUnit 续费天数{this, "续费天数"};

  Ref<Building> b;

 protected:
  void Awake() override;

 private:
  void ShowEffect();
  void AskToRenew();
  void AskToEnd();
};

}  // namespace game
