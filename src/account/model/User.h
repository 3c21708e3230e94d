#pragma once

#include <string>

#include "core/Table.h"

namespace game {

/// A login account.
struct User : Table<User, wire::User> {
  /// The account that the player's company belongs to, or null.
  static Ref<User> Self();

  /// Binds a platform login to this account. Does nothing when one is bound already.
  void SendSetToken(const std::string& token, const ReplyHandler& act) const;
};

}  // namespace game
