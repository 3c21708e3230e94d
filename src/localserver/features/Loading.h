#pragma once

#include "localserver/features/Call.h"

namespace game::server {

void OnLoadConfigs(Call& call);
void OnLoadData(Call& call);

/// Answers a LoadAll with all of one of the player's tables.
template <auto kTable>
void OnLoadAll(Call& call) {
  call.known.*kTable = {};
}

/// Answers a LoadAll of a table that has no records in this world.
inline void OnLoadNothing(Call& /*call*/) {}

}  // namespace game::server
