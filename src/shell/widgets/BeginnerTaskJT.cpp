/*
 * A timer that climbs from below zero starts a half-second tween, which swings the arrow
 * vertically.
 */
#include "shell/widgets/BeginnerTaskJT.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

constexpr float kInterval = 1.2F;
constexpr float kShakeSeconds = 0.5F;
/// One metre of the map at its usual zoom.
constexpr float kStrength = 28;

}  // namespace

void BeginnerTaskJT::Update(float seconds) {
  ltime += seconds;
  if (ltime <= 0) return;
  ltime = -kInterval;
  const auto shake = [this](float progress) {
    // One full sine period under a falling factor: the offset is 21 at progress 0.25, -7 at 0.75,
    // and 0 at the end.
    const float swing = std::sin(2 * std::numbers::pi_v<float> * progress);
    arrow.SetOffset({0, kStrength * swing * (1 - progress)});
  };
  ui::FrameClock::Tween(0, 1, kShakeSeconds, {this, shake}, {}, ui::Ease::Linear);
}

}  // namespace game
