#pragma once

#include "core/Table.h"

namespace game {

/// A company's research and proficiency in one goods.
struct Study : Table<Study, wire::Study> {};

}  // namespace game
