#pragma once

#include "city/view/building/BuildActionShow.h"
#include "city/view/building/BuildInfo.h"
#include "engine/controls/Group.h"
#include "engine/controls/Input.h"

namespace game {

/// The overview of a building: what it is, what it is doing, its lease and its name.
class BuildGaikuang : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  BuildInfo 建筑介绍{this, "建筑介绍"};
  BuildActionShow 建筑状态显示{this, "建筑状态显示"};

  /// Shown only on a leased plot.
  ui::Group 租约{this, "租约"};
  ui::Text 租约提示{&租约, "租约提示"};
  Vbutton 租赁按钮{&租约, "租赁按钮"};

  /// Shown while the setting asks for it.
  ui::Group 改名框{this, "改名框"};
  ui::Input 改名输入框{&改名框, "改名输入框"};
  Vbutton 改名按钮{&改名框, "改名按钮"};
  Vbutton 关闭按钮{&改名框, "关闭按钮"};

 protected:
  void Awake() override;

 private:
  void ShowLease();
  void OpenPlot();
  void Rename();
  void OpenSettings();
};

}  // namespace game
