#pragma once

#include "core/Table.h"

namespace game {

/// A chat message.
struct Chat : Table<Chat, wire::Chat> {};

}  // namespace game
