#pragma once

#include "core/Table.h"

namespace game {

/// One entry of a company's money log.
struct CompanyLog : Table<CompanyLog, wire::CompanyLog> {};

}  // namespace game
