#pragma once

#include "core/Table.h"

namespace game {

/// A warehouse stack: one per goods and quality.
struct Goods : Table<Goods, wire::Goods> {};

}  // namespace game
