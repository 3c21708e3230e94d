#pragma once

#include "core/Table.h"

namespace game {

/// A ship.
struct PortShip : Table<PortShip, wire::PortShip> {};

}  // namespace game
