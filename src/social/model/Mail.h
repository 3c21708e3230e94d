#pragma once

#include "core/Table.h"

namespace game {

/// A mail.
struct Mail : Table<Mail, wire::Mail> {};

}  // namespace game
