#pragma once

#include "core/Table.h"

namespace game {

/// A ship type.
struct PortShipCfg : Table<PortShipCfg, wire::PortShipCfg> {};

}  // namespace game
