#pragma once

#include "city/view/map/MapMarker.h"
#include "engine/controls/Group.h"
#include "engine/controls/Text.h"

namespace game {

/// The name on a fixed building of the map.
class LandmarkSign : public MapMarker {
 public:
  using MapMarker::MapMarker;

  void InitShow(const std::string& name, bool usable) {
    caption_.Set(name);
    usable_.Set(usable);
  }

  bool Covers(world::Vec2 canvas) const { return IsAt(plate_, canvas); }

 private:
  ui::Group plate_{this, "plate"};
  ui::Text caption_{&plate_, "caption"};
  ui::Value usable_{this, "usable"};
};

}  // namespace game
