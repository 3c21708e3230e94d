#pragma once

#include <string>

#include "core/Table.h"

namespace game {

/// A redeem code.
struct Cdkey : Table<Cdkey, wire::Cdkey> {
  /// Redeems `code`. The reply's `Messages` say what it brought.
  static void SendCheckCode(const std::string& code, const ReplyHandler& act);
};

}  // namespace game
