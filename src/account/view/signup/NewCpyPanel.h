#pragma once

#include "core/ReplyHandler.h"
#include "shell/panel/UIPanel.h"

namespace game {

class NewCpyPanel;

/// One of the logos to choose from.
class LogoItem : public Vbutton {
 public:
  using Vbutton::Vbutton;

  void InitShow(NewCpyPanel& ncp, int logid);

  ui::Image image{this, "image"};
};

/// Founds the player's company: a logo and a name.
class NewCpyPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void Select(int Lid);

  Vbutton _重选Logo{this, "_重选Logo"};
  ui::Image _logo{this, "_logo"};
  VornViewUtils<LogoItem> logo选择列表{this, "logo选择列表"};
  ui::Input _公司名称{this, "_公司名称"};
  Vbutton _随机名字{this, "_随机名字"};
  Vbutton _创建按钮{this, "_创建按钮"};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowLogoList(bool shown);
  void ProposeName();
  void Create();

  /// Stays when the window is closed; negative until one is chosen.
  int LogoId = -1;
};

}  // namespace game
