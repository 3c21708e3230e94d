#pragma once

#include "core/Table.h"

namespace game {

/// The exchange's state of one goods; Id is the goods'.
struct Trade : Table<Trade, wire::Trade> {};

}  // namespace game
