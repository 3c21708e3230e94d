#pragma once

#include <cstdint>

#include "core/Table.h"

namespace game {

/// The server's snapshot of one company's finances on one day.
struct Financial : Table<Financial, wire::Financial> {
  /// The player's own record of that day, or null.
  static Ref<Financial> GetByDay(int day);
  static Ref<Financial> GetByToDay();

  /// The newest record of any company, or null.
  static Ref<Financial> GetByLastDay(int Cid);

  /// Current assets.
  std::int64_t MoneyFlow() const;

  /// Fixed assets.
  std::int64_t MoneyFixed() const;
};

}  // namespace game
