#include "engine/View.h"

#include "base/Failure.h"

namespace game::ui {

// A view with nothing to do per frame leaves the clock, so that a long list costs nothing while it stands.
void View::Update(float) { frames_.Kill(); }

void View::AfterWhileActive(float seconds, Action<> work) {
  if (!IsActive()) return;
  FrameClock::After(seconds, {this, [this, activation = activations_, work = std::move(work)] {
                                if (activation == activations_) work();
                              }});
}

void View::WakeIfActive() {
  if (!IsActive() || std::exchange(awake_, true)) return;
  Guarded([this] { Awake(); }, ClassName());
}

void View::FollowActivation() {
  WakeIfActive();
  if (!Assign(enabled_, IsActive())) return;
  if (enabled_) {
    frames_ = FrameClock::EveryFrame({this, &View::RunFrame});
    Guarded([this] { OnEnable(); }, ClassName());
  } else {
    ++activations_;
    frames_.Kill();
    Guarded([this] { OnDisable(); }, ClassName());
  }
}

void View::RunFrame(float seconds) {
  if (!std::exchange(started_, true)) Guarded([this] { Start(); }, ClassName());
  if (enabled_) Update(seconds);
}

}  // namespace game::ui
