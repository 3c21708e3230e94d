#pragma once

#include "core/Table.h"

namespace game {

/// One entry of a company's goods log.
struct GoodsLog : Table<GoodsLog, wire::GoodsLog> {};

}  // namespace game
