#pragma once

#include "core/Table.h"

namespace game {

/// The server's settings of an account.
struct UserSet : Table<UserSet, wire::UserSet> {};

}  // namespace game
