#include "city/view/map/OilrigObjAct.h"

#include "city/model/Building.h"
#include "engine/FrameClock.h"
#include "shell/panel/UIPanel.h"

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
  // Under a window, where its backdrop all but hides the city, an arm that moves would have the whole of the
  // city's picture drawn anew in every frame of the window's, its opening among them: it waits for the window
  // to close, and rocks on from where it stood.
  if (UIPanel::IsCovering()) return;
  if (dangqian <= min) speed = std::abs(speed);
  if (dangqian >= max) speed = -std::abs(speed);
  dangqian += seconds * speed;
  机械臂.SetRotation(world::Rotation::AboutX(dangqian));
}

}  // namespace game
