/*
 * Hands messages to the panels that show them, and passes timed work on to the frame clock and the
 * button helper.
 */
#include "base/Log.h"
#include "shell/GM.h"
#include "shell/dialogs/MsgInfo.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "shell/panel/GameScene.h"

namespace game {

void GM::ShowMsgBox(std::string msg, Action<> act_ok, std::string title, int height, Action<> act_no) {
  UIPanel::Open<ShowMsgPanel>().InitShow(std::move(title), std::move(msg), height, std::move(act_ok),
                                         std::move(act_no));
}

void GM::ShowMsgInfo(const std::string& msg) {
  Log::Info("ShowMsgInfo:" + msg);
  // An empty text is still logged but shows nothing; ShowInfo makes no such check.
  if (msg.empty()) return;
  // While there is a current game scene the text goes to both displays, otherwise to the second
  // alone.
  if (GameScene::Current()) MsgInfo::Open().InitShow(msg);
  MsgShowInfo::ShowMsg(msg);
}

void GM::ShowInfo(const std::string& msg) {
  MsgShowInfo::ShowMsg(msg);
  Log::Info("ShowInfo:" + msg);
}

void GM::CloseTopWindows(int count) {
  // A count of zero or less closes nothing.
  for (int i = 0; i < count; ++i) UIPanel::ClosePanel();
}

void GM::VornWaitGM(float seconds, Action<> act) { ui::FrameClock::After(seconds, std::move(act)); }

void GM::按钮禁用_秒(ui::Button* btn, float seconds) { BaseMono::_按钮禁用_秒(btn, seconds); }

}  // namespace game
