#pragma once

#include "core/Table.h"

namespace game {

/// A city.
struct CityCfg : Table<CityCfg, wire::CityCfg> {};

}  // namespace game
