#pragma once

#include "localserver/features/Call.h"

namespace game::server {

/// Refuses unless a building may be put on the plot.
void RequireFreePlot(const Turn& turn, int plot);

void OnLandBuy(Call& call);
void OnBuildLandAdd(Call& call);
void OnBuildLandDel(Call& call);

}  // namespace game::server
