#pragma once

#include "localserver/features/Call.h"

namespace game::server {

/// Puts a building of level 0 on a plot, asking nothing for it.
wire::Building& PlaceBuilding(const Turn& turn, const BuildingType& type, int plot);

/// Uses up the materials of the next level and starts work on it. The building has that level from now on.
void StartConstruction(const Turn& turn, wire::Building& building, bool mayBuy);

/// Ends the work when its time is up. Gives the text for the player.
std::string CollectConstruction(const Turn& turn, wire::Building& building);

/// Gives the materials back. A building that had no level before is removed.
void CancelConstruction(const Turn& turn, wire::Building& building);

void OnBuildingAdd(Call& call);
void OnBuildingDel(Call& call);
void OnBuildQuickly(Call& call);

}  // namespace game::server
