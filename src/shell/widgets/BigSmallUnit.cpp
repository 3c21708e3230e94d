#include "shell/widgets/BigSmallUnit.h"

namespace game {

// Hidden in mid-pulse, it would otherwise come back with the swollen size as its own.
void BigSmallUnit::OnDisable() {
  pulse_.Kill();
  SetScale(localScale);
}

void BigSmallUnit::Update(float seconds) {
  ltime += seconds;
  if (ltime <= 0) return;
  ltime = -dtime;
  ScaleTo(localScale * size, {this, [this] { ScaleTo(localScale, {}); }});
}

void BigSmallUnit::ScaleTo(float scale, Action<> done) {
  pulse_.Kill();
  pulse_ = ui::FrameClock::Tween(Scale(), scale, ctime, {this, &Node::SetScale}, std::move(done));
}

}  // namespace game
