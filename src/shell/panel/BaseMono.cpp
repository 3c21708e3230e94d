/*
 * Small helpers for views: a frame-time timer, a timed lock on a button, and click wiring by path.
 */
#include "shell/panel/BaseMono.h"

#include "shell/GM.h"

namespace game {

bool BaseMono::CheckUpdateTime(float UpdateTime) {
  _UpdateTime += ui::FrameClock::DeltaTime();
  if (_UpdateTime < UpdateTime) return false;
  // The excess is dropped, not carried over: asked for 1 second with frames of 0.4, it fires after
  // 1.2 seconds, then after 2.4.
  _UpdateTime = 0;
  return true;
}

void BaseMono::_按钮禁用_秒(ui::Button* btn, float seconds) {
  if (!btn) return;
  btn->SetEnabled(false);
  ui::FrameClock::After(seconds, {btn, [btn] {
                                    GM::ShowInfo("按钮恢复可用");
                                    btn->SetEnabled(true);
                                  }});
}

void BaseMono::FindAddListener(std::string_view path, Action<> action) {
  if (auto* button = qobject_cast<ui::Button*>(Find(path))) button->OnClick(std::move(action));
}

}  // namespace game
