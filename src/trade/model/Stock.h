#pragma once

#include "core/Table.h"

namespace game {

/// An instrument of the stock exchange.
struct Stock : Table<Stock, wire::Stock> {
  /// Switches the server's live prices on or off. Only a change is sent.
  static void SendModify(bool status) {
    if (std::exchange(last_send_modify, status) != status)
      Requests::SendMsg(Cmd::StockModify, status ? 1 : 0);
  }

  static inline bool last_send_modify = false;
};

}  // namespace game
