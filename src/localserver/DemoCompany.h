#pragma once

#include "localserver/rules/Turn.h"

namespace game::server {

/// Gives a player without a company the established one of resources/world/demo, after playing its last week
/// by the rules. Nothing in it is due yet, so a client that logs in finds it as the sheets describe it.
void EstablishDemoCompany(const Turn& turn);

}  // namespace game::server
