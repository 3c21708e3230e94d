#pragma once

#include "core/Table.h"

namespace game {

/// The retail figures of one goods; Id is the goods'.
struct GoodsSellCfg : Table<GoodsSellCfg, wire::GoodsSellCfg> {};

}  // namespace game
