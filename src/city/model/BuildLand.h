#pragma once

#include "core/Table.h"

namespace game {

/// A company's lease of a plot.
struct BuildLand : Table<BuildLand, wire::BuildLand> {};

}  // namespace game
