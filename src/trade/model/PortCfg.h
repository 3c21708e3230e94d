#pragma once

#include "core/Table.h"

namespace game {

/// A port of the world map.
struct PortCfg : Table<PortCfg, wire::PortCfg> {};

}  // namespace game
