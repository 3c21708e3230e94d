/*
 * Shows the progress of a construction and asks for confirmation before cancelling it or speeding
 * it up for gold. OnShow stores the building's refreshed record in b, which both questions and
 * their answers then use.
 */
#include "city/view/construction/BuildUp.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"
#include "city/model/Building.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr float kSecondsPerGold = 60;

}  // namespace

int BuildUp::SpeedUpGold(const Building& building) {
  const std::int64_t left = std::int64_t{building.Overtime} - GT::Seconds();
  // Rounds up: 61 seconds left give about 1.02 and cost 2 gold, while 60 seconds cost 1.
  return ToInt(std::ceil(static_cast<float>(left) / kSecondsPerGold));
}

void BuildUp::Awake() {
  取消升级.OnClick({this, &BuildUp::AskToCancel});
  金币加速.OnClick({this, &BuildUp::AskToSpeedUp});
}

void BuildUp::OnShow() {
  const Ref<Building> shown = CurrentBuild();
  b = shown ? shown->Refresh() : nullptr;
  // Covers a missing building, a record that is gone and a building busy with something else.
  if (!b || b->BAct() != BAct::Build) {
    VPBar.Stop();
    Hide();
    return;
  }
  VPBar._InitShowTime(b->Starttime, b->Overtime);
}

void BuildUp::AskToCancel() {
  GM::ShowMsgBox("你确定要取消吗?", {this, [this] { b->SendTaskDel(); }});
}

void BuildUp::AskToSpeedUp() {
  // The price is worked out once, as the box opens, and does not follow the countdown while it is
  // up.
  GM::ShowMsgBox(Format("当前加速大约需要 {0} 金币\n\n你确定要使用金币加速吗?", SpeedUpGold(*b)),
                 {this, [this] { b->SendQuickly(); }});
}

}  // namespace game
