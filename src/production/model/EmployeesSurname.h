#pragma once

#include "core/Table.h"

namespace game {

/// The second part of an employee's shown name.
struct EmployeesSurname : Table<EmployeesSurname, wire::EmployeesSurname> {};

}  // namespace game
