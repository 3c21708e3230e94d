#pragma once

#include "core/Table.h"

namespace game {

/// The price and unlock level of a plot; Id is the plot index.
struct LandCfg : Table<LandCfg, wire::LandCfg> {};

}  // namespace game
