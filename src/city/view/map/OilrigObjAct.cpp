#include "city/view/map/OilrigObjAct.h"

#include "city/model/Building.h"
#include "engine/FrameClock.h"

namespace game {

OilrigObjAct::OilrigObjAct(world::Object& rig, world::Object& arm) : BaseBuildObjAct(rig), 机械臂(arm) {
  ui::FrameClock::EveryFrame({this, &OilrigObjAct::Update});
}

void OilrigObjAct::SetBuild(const Ref<Building>& building) {
  constexpr float kSpeedPerLevel = 5;
  if (b && *b == *building) return;
  b = building;
  speed = b->BAct() == BAct::Make ? (static_cast<float>(b->Lv) + 1) * kSpeedPerLevel : 0;
}

void OilrigObjAct::Update(float seconds) {
  if (dangqian <= min) speed = std::abs(speed);
  if (dangqian >= max) speed = -std::abs(speed);
  dangqian += seconds * speed;
  机械臂.SetRotation(world::Rotation::AboutX(dangqian));
}

}  // namespace game
