#pragma once

#include "core/Table.h"

namespace game {

/// A player's company.
struct Company : Table<Company, wire::Company> {};

}  // namespace game
