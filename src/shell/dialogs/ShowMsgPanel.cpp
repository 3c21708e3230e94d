/*
 * Asks a question with two answers, and closes the box before running the chosen action.
 */
#include "shell/dialogs/ShowMsgPanel.h"

namespace game {
namespace {

constexpr double kFrameHeight = 370;
constexpr double kTallestBox = 1500;

}  // namespace

void ShowMsgPanel::Awake() {
  SetCloseButtons(false);
  _取消.OnClick({this, [this] { CloseThen(_act_no); }});
  _确定.OnClick({this, [this] { CloseThen(_act); }});
}

void ShowMsgPanel::InitShow(std::string title, std::string msg, int height, Action<> act, Action<> act_no) {
  _title.Set(std::move(title));
  _message.SetRich(std::move(msg));
  _act = std::move(act);
  _act_no = std::move(act_no);
  // A height of 200 makes a box of 570. From 1130 on the box stays at 1500, while the content
  // keeps its full height.
  _box.Set(std::min(height + kFrameHeight, kTallestBox));
  _content.Set(height);
}

void ShowMsgPanel::CloseThen(Action<> act) {
  ClosePanel();
  act();
}

}  // namespace game
