/*
 * Shows the time from start to end of the current restaurant's act as a progress bar.
 */
#include "city/view/building/BuildWorkCanting.h"

#include "city/model/Building.h"

namespace game {

void BuildWorkCanting::OnShow() {
  const Ref<Building> shown = CurrentBuild();
  if (const Ref<Building> b = shown ? shown->Refresh() : nullptr)
    时间进度条._InitShowTime(b->Starttime, b->Overtime);
}

}  // namespace game
