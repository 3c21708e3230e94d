#pragma once

#include "city/view/map/MapMarker.h"
#include "engine/controls/Layer.h"

namespace game {

/// The layers that the map's markers are shown in, and the view that they follow.
struct MapMarkers {
  template <std::derived_from<MapMarker> T>
  T& Add(ui::Layer& layer, const world::Object& over) const {
    T& marker = layer.Add<T>();
    marker.Pin(viewport, over.World().position);
    return marker;
  }

  const world::Viewport& viewport;
  ui::Layer& overlays;
  ui::Layer& arrows;
};

}  // namespace game
