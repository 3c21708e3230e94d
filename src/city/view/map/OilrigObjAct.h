#pragma once

#include "base/Owner.h"
#include "city/view/map/BaseBuildObjAct.h"

namespace game {

/// Rocks the oil rig's arm while the rig produces, the faster the higher its level.
class OilrigObjAct : public BaseBuildObjAct, public Owner {
 public:
  OilrigObjAct(world::Object& rig, world::Object& arm);

  void SetBuild(const Ref<Building>& building) override;

  world::Object& 机械臂;
  // Degrees, and degrees a second.
  float min = -5;
  float max = 55;
  float speed = 10;
  float dangqian = 0;
  Ref<Building> b;

 private:
  void Update(float seconds);
};

}  // namespace game
