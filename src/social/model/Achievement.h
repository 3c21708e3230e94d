#pragma once

#include "core/Table.h"

namespace game {

/// A company's progress in the eight achievements; Id is the company's.
struct Achievement : Table<Achievement, wire::Achievement> {};

}  // namespace game
