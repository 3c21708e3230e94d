/*
 * Animates a toast by its age: it stands still for 0.2 seconds, rises slowly until 0.4, then rises
 * fast and fades until it is destroyed at 2.6.
 */
#include "shell/dialogs/MsgInfo.h"

#include "shell/panel/GameScene.h"

namespace game {
namespace {

constexpr float kLife = 2.6F;
constexpr float kStillUntil = 0.2F;
constexpr float kSlowUntil = 0.4F;
constexpr float kSlowRise = 50;
constexpr float kFastRise = 200;
constexpr float kTextFade = 0.5F;
constexpr float kBackgroundFade = 2;
constexpr float kFaintestBackground = 0.05F;

}  // namespace

MsgInfo& MsgInfo::Open() { return GameScene::Current()->Floating.Add<MsgInfo>("Prefab/MsgInfo"); }

MsgInfo& MsgInfo::InitShow(std::string msg) {
  text.SetRich(std::move(msg));
  second = kLife;
  return *this;
}

void MsgInfo::Update(float seconds) {
  // The clocks wait for the text. `second` starts at 0, so a toast not yet filled would otherwise
  // be destroyed in its first frame.
  if (!text.IsSet()) return;
  second -= seconds;
  over_second += seconds;
  if (second <= 0) {
    ui::Destroy(*this);
  } else if (over_second > kSlowUntil) {
    rect.Rise(kFastRise * seconds);
    text.Fade(kTextFade * seconds);
    bg.Fade(kBackgroundFade * seconds);
    if (bg.Opacity() < kFaintestBackground) bg.SetOpacity(0);
  } else if (over_second > kStillUntil) {
    rect.Rise(kSlowRise * seconds);
  }
}

}  // namespace game
