/*
 * Scrolls the flat map to a fixed guide view, and redraws the overlay under each plot's button
 * with the building found by the plot's number; a button without an overlay is passed over.
 */
#include "city/view/map/MapMgr.h"

#include "city/model/Building.h"
#include "city/view/map/BuildItemByMap.h"
#include "shell/widgets/ButtonAlphaUnit.h"

namespace game {

void MapMgr::ReLocation() {
  constexpr QPointF kGuideView(-1201, -666.5);  // offsets count downwards
  if (ui::Node* content = mmgr ? mmgr->Find("Viewport/Content") : nullptr) content->SetOffset(kGuideView);
}

void MapMgr::InitMaps() {
  for (const auto& [idx, button] : Baus) {
    if (auto* overlay = GetComponentInChild1<BuildItemByMap>(*button)) {
      overlay->InitShow(Building::GetBuildingByX(idx), idx, nullptr);
    }
  }
}

}  // namespace game
