#pragma once

#include "core/Table.h"

namespace game {

/// The terms of a bank.
struct Bank : Table<Bank, wire::Bank> {};

}  // namespace game
