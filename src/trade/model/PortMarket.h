#pragma once

#include "core/Table.h"

namespace game {

/// A port's offer to buy or sell one goods.
struct PortMarket : Table<PortMarket, wire::PortMarket> {};

}  // namespace game
