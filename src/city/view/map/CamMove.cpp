/*
 * Turns mouse, wheel and touch input into a camera position that stays within the map's bounds.
 * Update changes the pan position and the zoom factor, FullRenderScale derives the depth offset
 * from that factor, and LateUpdate must follow to clamp the result and move the camera. Presets
 * write position and depth directly and leave the zoom factor alone.
 */
#include "city/view/map/CamMove.h"

#include "shell/panel/UIPanel.h"

namespace game {
namespace {

constexpr float kNearestScale = 0.5f;
constexpr float kWheelStep = 0.1f;
/// Lifting one finger of a pinch must not jump the view.
constexpr float kPanPauseAfterPinch = 0.25f;
constexpr float kLeastPinchSpan = 5;
constexpr float kPinchPixelsPerScale = 800;
constexpr float kDiamondMargin = 10;
constexpr world::Vec3 kFarPlotsPreset{5.88f, -1.82f, -92};

}  // namespace

CamMove::CamMove(world::Object& camera, world::Vec2 lowerBounds, world::Vec2 upperBounds)
    : Component(camera), 最大值(upperBounds), 最小值(lowerBounds), angles(camera.Local().position) {
  ReLocation(0);
}

void CamMove::Update(float seconds, const world::Input& input) {
  // Counted before the early return, so the pause after a pinch also runs out under a window.
  lasttime += seconds;
  if (UIPanel::IsHavePanel() || !m_enable) return;
  FollowMouse(input);
  FollowTouches(input.touches);
}

void CamMove::FollowMouse(const world::Input& input) {
  if (input.mouseHeld) {
    m_xAngles -= input.mouseMovement.x * m_xSpeed * m_scale;
    m_yAngles -= input.mouseMovement.y * m_ySpeed * m_scale;
  } else if (input.wheel != 0) {
    FullRenderScale(input.wheel < 0 ? kWheelStep : -kWheelStep);
  }
}

void CamMove::FollowTouches(const std::vector<world::Touch>& touches) {
  if (touches.empty()) return;
  const world::Touch& first = touches.front();
  const world::Touch& second = touches.size() > 1 ? touches.at(1) : first;
  if (touches.size() == 1) {
    if (lasttime > kPanPauseAfterPinch) {
      m_xAngles -= m_scale * (first.movement.x * m_xSpeed * kTouchFactor);
      m_yAngles -= m_scale * (first.movement.y * m_ySpeed * kTouchFactor);
    }
  } else if (first.IsMoving() || second.IsMoving()) {
    FullRenderScale(-IsEnlarge(m_oldPos0, m_oldPos1, first.at.pixels, second.at.pixels));
    m_oldPos0 = first.at.pixels;
    m_oldPos1 = second.at.pixels;
    lasttime = 0;
  }
  // Clearing both points makes the next pinch start from a span of 0, for which IsEnlarge answers
  // 0; leftover points would make the view jump.
  if (first.ended || second.ended) m_oldPos0 = m_oldPos1 = {};
}

void CamMove::LateUpdate() {
  if (!m_enable) return;
  m_xAngles = check_value(m_xAngles, 最小值.x, 最大值.x);
  const float middle = (最大值.y + 最小值.y) * 0.5f;
  const float height = 最大值.y - 最小值.y + kDiamondMargin;
  const float width = 最大值.x - 最小值.x + kDiamondMargin;
  // The diamond narrows as x leaves 0. With CityCamera's bounds height is 29 and width 41, so x =
  // 10 leaves a reach of 14.5 - 7.07 = 7.43 around the middle of -5.3, or y from -12.73 to 2.13.
  const float reach = height * 0.5f - std::abs(m_xAngles) * (height / width);
  m_yAngles = check_value(check_value(m_yAngles, middle - reach, middle + reach), 最小值.y, 最大值.y);
  GameObject().SetPosition({m_xAngles, m_yAngles, m_yAngles + m_zAngles});
}

void CamMove::ReLocation(int idx) {
  if (idx != 0 && idx != 1) return;
  const world::Vec3 preset = idx == 0 ? world::Vec3{angles.y, angles.x, angles.z} : kFarPlotsPreset;
  m_xAngles = preset.x;
  m_yAngles = preset.y;
  m_zAngles = preset.z;
}

void CamMove::FullRenderScale(float delta) {
  m_scale = check_value(m_scale + delta, kNearestScale, m_scaleMax);
  // A factor of 0.5 gives 50, 1 gives 0 and 2 gives -300. ShownScale inverts both branches, so the
  // two must change together.
  m_zAngles = m_scale < 1 ? (1 - m_scale) * 缩放最大 : (m_scale - 1) * 缩放最小;
}

float CamMove::ShownScale() const {
  return m_zAngles > 0 ? 1 - m_zAngles / 缩放最大 : 1 + m_zAngles / 缩放最小;
}

float CamMove::IsEnlarge(world::Vec2 old0, world::Vec2 old1, world::Vec2 cur0, world::Vec2 cur1) {
  const float span = Length(old0 - old1);
  // Fingers spreading from 200 to 280 pixels give 80 / 800 = 0.1, as much as one wheel step.
  return span < kLeastPinchSpan ? 0 : (Length(cur0 - cur1) - span) / kPinchPixelsPerScale;
}

float CamMove::check_value(float value, float min, float max) { return std::min(std::max(value, min), max); }

float CamMove::ClampAngle(float angle, float min, float max) {
  constexpr float kTurn = 360;
  if (angle < -kTurn) angle += kTurn;
  if (angle > kTurn) angle -= kTurn;
  return check_value(angle, min, max);
}

}  // namespace game
