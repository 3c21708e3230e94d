#pragma once

#include "core/Table.h"

namespace game {

/// One goods of the catalogue.
struct GoodsConfig : Table<GoodsConfig, wire::GoodsConfig> {};

}  // namespace game
