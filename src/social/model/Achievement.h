#pragma once

#include <array>

#include "core/Table.h"

namespace game {

enum class AchType { 零售商, 收购商, 供应商, 雇主, 科学家, 建筑师, 勘探家, 销售专家 };

/// A company's progress in the eight achievements; Id is the company's.
struct Achievement : Table<Achievement, wire::Achievement> {
  /// A number for each AchType.
  using ByType = std::array<int, 8>;

  /// Loads the records, and before them the levels unless they are cached.
  static void LoadData(const ReplyHandler& act);

  /// The counters, and the levels whose rewards are claimed next.
  ByType Values() const;
  ByType Lvs() const;

  /// They throw for a number that is no AchType.
  int GetValue(AchType at) const { return Values().at(static_cast<std::size_t>(at)); }
  int GetLv(AchType at) const { return Lvs().at(static_cast<std::size_t>(at)); }
};

}  // namespace game
