#pragma once

#include "core/Table.h"

namespace game {

/// The template table; no feature uses it.
struct BaseModel : Table<BaseModel, wire::BaseModel> {};

}  // namespace game
