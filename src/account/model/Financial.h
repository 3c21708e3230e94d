#pragma once

#include "core/Table.h"

namespace game {

/// A company's finances on one day.
struct Financial : Table<Financial, wire::Financial> {};

}  // namespace game
