#pragma once

#include "city/view/map/CamMove.h"
#include "engine/world/Viewport.h"

namespace game {

/// Joins CamMove to the city: gives it its start, its bounds and its input, and makes a view of its position.
class CityCamera {
 public:
  /// Canvas units per metre at zoom factor 1.
  static constexpr float kUsualMagnification = 28;

  explicit CityCamera(world::Viewport& viewport);

  CamMove& Move() const { return move_; }

  void Update(float seconds);

 private:
  world::Input TakeInput();
  void Look();

  world::Viewport& viewport_;
  CamMove& move_;
};

}  // namespace game
