#pragma once

#include <vector>

#include "engine/world/Vec.h"

namespace game::world {

/// Where the mouse or a finger is.
struct Pointer {
  Vec2 pixels;
  Vec2 canvas;
};

struct Touch {
  int id = 0;
  Pointer at;
  /// In canvas units since the last frame; y points down.
  Vec2 movement;
  bool ended = false;

  bool IsMoving() const { return movement != Vec2{}; }
};

/// What the player did to the 3D view during one frame.
struct Input {
  bool mouseHeld = false;
  /// In canvas units while the button was held; y points down.
  Vec2 mouseMovement;
  /// Above 0 when the wheel was turned away from the player.
  float wheel = 0;
  /// In the order in which the fingers came down.
  std::vector<Touch> touches;
};

}  // namespace game::world
