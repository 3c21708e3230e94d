#pragma once

#include "core/Table.h"

namespace game {

/// A building type.
struct BuildConfig : Table<BuildConfig, wire::BuildConfig> {};

}  // namespace game
