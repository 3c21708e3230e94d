#pragma once

#include "core/Table.h"

namespace game {

/// The first part of an employee's shown name.
struct EmployeesName : Table<EmployeesName, wire::EmployeesName> {};

}  // namespace game
