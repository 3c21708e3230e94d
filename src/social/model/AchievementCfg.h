#pragma once

#include "core/Table.h"

namespace game {

/// One reward level of an achievement.
struct AchievementCfg : Table<AchievementCfg, wire::AchievementCfg> {
  /// Level `lv` of the AchType `at`, or null.
  static Ref<AchievementCfg> GetByLv(int at, int lv) {
    return Find([at, lv](const AchievementCfg& row) { return row.Aid == at && row.Lv == lv; });
  }
};

}  // namespace game
