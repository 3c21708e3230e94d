/*
 * Hosts two settings pages as tabs. Awake hands SetTabs pointers to the member pages, and Init
 * opens index 0, the page listed first there.
 */
#pragma once

#include "account/view/settings/SysSelfMB.h"
#include "account/view/settings/SysSetMB.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// The settings window.
class SysPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  /// Shows the first page.
  SysPanel& Init() {
    Page(0);
    return *this;
  }

  SysSetMB general{this, "general"};
  SysSelfMB buildings{this, "buildings"};

 protected:
  void Awake() override { SetTabs({{"系统设置", &general}, {"建筑显示", &buildings}}); }
};

}  // namespace game
