#pragma once

#include "account/view/InfoLine.h"
#include "core/ReplyHandler.h"
#include "shell/Records.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// The profile of a company: the player's own, which can be renamed here, or another.
class CpyOtherRePanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  /// Asks the server for the company and shows it when the answer is there. False, and the window closes,
  /// for a company that is not cached.
  bool InitShow(int cid);

  /// The text of one fact; empty for an unknown key.
  static std::string GetInfoByCpy(const Company& cpy, std::string_view key);

  int Cid = 0;

  ui::Image Image{this, "Image"};
  ui::Text 公司名称{this, "公司名称"};
  ui::Text 公司规模{this, "公司规模"};
  ui::Text Tap昵称{this, "Tap昵称"};
  ui::Text 数字ID{this, "数字ID"};

  InfoLine 公司价值{this, "公司价值"};
  InfoLine 建筑价值{this, "建筑价值"};
  InfoLine 专利价值{this, "专利价值"};
  InfoLine 银行存款{this, "银行存款"};
  InfoLine 工人{this, "工人"};
  InfoLine 管理人员{this, "管理人员"};
  InfoLine 管理费用{this, "管理费用"};
  InfoLine 注册时间{this, "注册时间"};
  InfoLine 最后上线{this, "最后上线"};

  Vbutton 私聊{this, "私聊"};
  Vbutton 举报{this, "举报"};
  Vbutton 拉黑{this, "拉黑"};
  Vbutton 发送合同{this, "发送合同"};

  ui::Group renameRow{this, "renameRow"};
  ui::Input 名字输入框{&renameRow, "名字输入框"};
  Vbutton 改名按钮{&renameRow, "改名按钮"};

 protected:
  void Awake() override;

 private:
  void ShowControlsFor(int cid);
  void Clear();
  void OnLoadCpy(const Msg& msg);
  void LoadCpy();
  void Blacklist() const;
  void Rename();
  void CpyModify() { InitShow(Cid); }
};

}  // namespace game
