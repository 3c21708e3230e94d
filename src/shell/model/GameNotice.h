#pragma once

#include "core/Table.h"

namespace game {

/// An announcement.
struct GameNotice : Table<GameNotice, wire::GameNotice> {};

}  // namespace game
