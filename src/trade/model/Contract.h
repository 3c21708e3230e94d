#pragma once

#include "core/Table.h"

namespace game {

/// A delivery of goods that one company offers to another.
struct Contract : Table<Contract, wire::Contract> {};

}  // namespace game
