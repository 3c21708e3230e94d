#pragma once

#include "core/Table.h"

namespace game {

/// The experience threshold of a company level; Id is the level.
struct ExpCfg : Table<ExpCfg, wire::ExpCfg> {};

}  // namespace game
