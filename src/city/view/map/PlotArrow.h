#pragma once

#include "city/view/map/MapMarker.h"
#include "shell/widgets/BeginnerTaskJT.h"

namespace game {

/// The guide arrow over a plot.
class PlotArrow : public MapMarker {
 public:
  using MapMarker::MapMarker;

 private:
  BeginnerTaskJT arrow_{this, "arrow"};
};

}  // namespace game
