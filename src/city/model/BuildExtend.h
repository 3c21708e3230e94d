#pragma once

#include "core/Table.h"

namespace game {

/// A building's extra data, by its kind; Id is the building's.
struct BuildExtend : Table<BuildExtend, wire::BuildExtend> {};

}  // namespace game
