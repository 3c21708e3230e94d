#pragma once

#include "core/Table.h"

namespace game {

/// A building of a company.
struct Building : Table<Building, wire::Building> {};

}  // namespace game
