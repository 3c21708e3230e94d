#pragma once

#include "core/Table.h"

namespace game {

/// One reward level of an achievement.
struct AchievementCfg : Table<AchievementCfg, wire::AchievementCfg> {};

}  // namespace game
