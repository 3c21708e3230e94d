#pragma once

#include "core/Table.h"

namespace game {

/// A redeem code.
struct Cdkey : Table<Cdkey, wire::Cdkey> {};

}  // namespace game
