#pragma once

#include <string>

#include "core/Table.h"

namespace game {

/// A company's lease of plot `X` until `Htime`. It stays in the cache after it has run out.
struct BuildLand : Table<BuildLand, wire::BuildLand> {
  /// The own company's lease of the plot, or null.
  static Ref<BuildLand> GetByX(int idx);

  /// Leases the plot, or extends the own lease of it.
  static void SendAddLand(int x, int day);

  /// The time left. It turns negative after the end, and stops at three days.
  std::string HTimeStr() const;
};

}  // namespace game
