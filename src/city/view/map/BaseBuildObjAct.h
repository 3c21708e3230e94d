#pragma once

#include "base/Ref.h"
#include "engine/world/Object.h"
#include "shell/Records.h"

namespace game {

/// Lets a building's 3D model follow its building.
class BaseBuildObjAct : public world::Component {
 public:
  using Component::Component;

  /// Called on every redraw of the plot.
  virtual void SetBuild(const Ref<Building>& b) = 0;
};

}  // namespace game
