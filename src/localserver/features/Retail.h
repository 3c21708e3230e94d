#pragma once

#include "localserver/features/Call.h"

namespace game::server {

/// Opens a shop with the goods listed in its extension, or a restaurant with its whole menu. It stays open
/// from period to period until it is stopped.
void OpenShop(const Turn& turn, wire::Building& shop);

/// Books the sales since the last collection. What the warehouse lacks is bought automatically.
std::string CollectTakings(const Turn& turn, wire::Building& shop);

void OnBuildSellNew(Call& call);

}  // namespace game::server
