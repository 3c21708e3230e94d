#pragma once

#include <map>

#include "shell/panel/BaseMono.h"

namespace game {

class ButtonAlphaUnit;

/// The root of the older, flat map, whose plots are buttons.
class MapMgr : public BaseMono {
 public:
  using BaseMono::BaseMono;

  static inline Weak<MapMgr> mmgr;

  /// Scrolls to the view that the older beginner guide starts from.
  static void ReLocation();

  /// Redraws the overlays under the plots' buttons.
  void InitMaps();

  std::map<int, ButtonAlphaUnit*> Baus;

 protected:
  void Awake() override { mmgr = this; }
};

}  // namespace game
