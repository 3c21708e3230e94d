#pragma once

#include "core/Table.h"

namespace game {

/// A login account.
struct User : Table<User, wire::User> {};

}  // namespace game
