#include "city/view/building/BuildWorkCanting.h"

#include "city/model/Building.h"

namespace game {

void BuildWorkCanting::OnShow() {
  if (const Ref<Building> b = CurrentBuild()) 时间进度条._InitShowTime(b->Starttime, b->Overtime);
}

}  // namespace game
