#pragma once

#include "core/Table.h"

namespace game {

/// An employee.
struct Employees : Table<Employees, wire::Employees> {};

}  // namespace game
