#pragma once

#include "core/Table.h"

namespace game {

/// One step of the beginner task chain.
struct BeginnerTask : Table<BeginnerTask, wire::BeginnerTask> {};

}  // namespace game
