#pragma once

#include <algorithm>

#include "core/Table.h"

namespace game {

/// An announcement from the game's operators.
struct GameNotice : Table<GameNotice, wire::GameNotice> {
  /// The newest one, or null.
  static Ref<GameNotice> GetLast() {
    const auto notices = GetAll();
    return notices.empty() ? nullptr : *std::ranges::max_element(notices, {}, &GameNotice::Id);
  }
};

}  // namespace game
