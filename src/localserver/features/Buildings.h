#pragma once

#include "localserver/features/Call.h"

// The requests that any building takes, passed on to the feature that runs its act.
namespace game::server {

/// Settles what the act has yielded so far, and ends or repeats it when its time is up. Gives the text for
/// the player.
std::string Collect(const Turn& turn, wire::Building& building);

/// Collects, then ends the act at once. This may remove the building.
void Stop(const Turn& turn, wire::Building& building);

/// Settles an act whose time is up, without repeating it, and refuses when one still runs.
void RequireIdle(const Turn& turn, wire::Building& building);

/// The same, and the building must stand on an open plot.
void RequireReady(const Turn& turn, wire::Building& building);

void OnBuildAct(Call& call);
void OnBuildTaskDel(Call& call);
void OnBuildingModify(Call& call);
void OnBuildingModifyGoon(Call& call);

}  // namespace game::server
