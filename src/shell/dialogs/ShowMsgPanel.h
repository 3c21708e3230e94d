#pragma once

#include "shell/panel/UIPanel.h"

namespace game {

/// The message box. Only its two buttons close it, so one of its actions always runs.
class ShowMsgPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  /// `msg` is markup; `height` is that of the text area.
  void InitShow(std::string title, std::string msg, int height, Action<> act, Action<> act_no);

  ui::Text _title{this, "_title"};
  ui::Text _message{this, "_message"};
  Vbutton _取消{this, "_取消"};
  Vbutton _确定{this, "_确定"};
  ui::Value _box{this, "_box"};
  ui::Value _content{this, "_content"};

 protected:
  void Awake() override;

 private:
  static void CloseThen(Action<> act);

  Action<> _act;
  Action<> _act_no;
};

}  // namespace game
