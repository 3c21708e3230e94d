#pragma once

#include "engine/world/Object.h"

namespace game {

/// Pans and zooms the map's camera. Its position is (x, y, y + depth offset) in units of its own, which
/// CityCamera turns into the view.
class CamMove : public world::Component {
 public:
  /// How much slower a finger pans than the mouse, for the same movement.
  static constexpr float kTouchFactor = 0.3f;

  /// Starts from the camera's position, with x and y exchanged.
  CamMove(world::Object& camera, world::Vec2 lowerBounds, world::Vec2 upperBounds);

  /// Takes a frame's input. Here y points up in the movements.
  void Update(float seconds, const world::Input& input);
  /// Holds the position inside the map's diamond and moves the camera there.
  void LateUpdate();

  /// Preset 0 is the start view, and 1 the beginner tasks' view of the farther plots. The zoom factor stays.
  void ReLocation(int idx);
  /// One zoom step; a positive delta moves away.
  void FullRenderScale(float delta);
  /// The zoom factor that has the camera's present depth offset. After a preset it is not `m_scale`.
  float ShownScale() const;

  /// How far a pinch zooms in between two frames.
  static float IsEnlarge(world::Vec2 old0, world::Vec2 old1, world::Vec2 cur0, world::Vec2 cur1);
  static float check_value(float value, float min, float max);
  static float ClampAngle(float angle, float min, float max);

  float m_xSpeed = 1;
  float m_ySpeed = 1;
  float m_xAngles = 0;
  float m_yAngles = 0;
  float m_zAngles = 0;
  world::Vec2 m_oldPos0;
  world::Vec2 m_oldPos1;
  float m_scale = 1;
  float m_scaleMax = 2;
  bool m_enable = true;
  world::Vec2 最大值;
  world::Vec2 最小值;
  float 缩放最大 = 100;
  float 缩放最小 = -300;
  world::Vec3 angles;
  /// Seconds since the last pinch step.
  float lasttime = 0;

 private:
  void FollowMouse(const world::Input& input);
  void FollowTouches(const std::vector<world::Touch>& touches);
};

}  // namespace game
