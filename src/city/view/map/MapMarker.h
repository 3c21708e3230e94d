#pragma once

#include "engine/controls/Value.h"
#include "engine/world/Viewport.h"
#include "shell/panel/BaseMono.h"

namespace game {

/// Something flat that stays over a point of the 3D map. Its offset counts from where the world's origin is
/// in the scene as drawn, so panning moves only the markers' common parent, or only their picture; it is in
/// sight when it is within the scene's margin.
class MapMarker : public BaseMono {
 public:
  MapMarker(Node* parent, std::string name);

  /// Until then it simply shows where its parent puts it.
  void Pin(const world::Viewport& viewport, world::Vec3 point);

 protected:
  void Update(float seconds) override;

  /// Whether a part of the marker shows at a point of the canvas.
  static bool IsAt(const ui::Node& part, world::Vec2 canvas);

 private:
  void FollowView();

  /// Out of sight the template holds no items, so that nothing that changes there is laid out or drawn.
  ui::Value inSight_{this, "inSight"};
  /// The marker's own units in a metre of the map.
  ui::Value metre_{this, "metre"};
  Weak<const world::Viewport> viewport_;
  world::Vec3 point_;
  world::View followed_;
};

}  // namespace game
