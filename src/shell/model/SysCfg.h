#pragma once

#include "core/Table.h"

namespace game {

/// One entry of the server's configuration.
struct SysCfg : Table<SysCfg, wire::SysCfg> {};

}  // namespace game
