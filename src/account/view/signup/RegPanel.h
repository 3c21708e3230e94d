#pragma once

#include "shell/panel/UIPanel.h"

namespace game {

/// Registers an account. The server then takes the connection for that account's, so no login follows.
class RegPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  ui::Input _账号{this, "_账号"};
  ui::Input _密码{this, "_密码"};
  Vbutton _注册按钮{this, "_注册按钮"};

 protected:
  void Awake() override;

 private:
  void Register();
  static void _注册回调();
};

}  // namespace game
