#pragma once

#include "engine/world/Object.h"

namespace game {

/// Labels a model: a tap on it tells its number and volume.
class EventOnClick : public world::Component {
 public:
  explicit EventOnClick(world::Object& object) : Component(object) { object.pickable = true; }

  void InitShow(int newBid, float newVolume);

  void OnPointerDown(const world::Pointer& at) override { position = at.pixels; }
  void OnPointerClick(const world::Pointer& at) override;

  int bid = 0;
  float volume = 0;
  /// Of the last press, in pixels.
  world::Vec2 position;
};

}  // namespace game
