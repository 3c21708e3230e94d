#pragma once

#include "core/Table.h"

namespace game {

/// One entry of the server's configuration.
struct SysCfg : Table<SysCfg, wire::SysCfg> {
  /// `Info` is the newest client version and `Var` its download page.
  static constexpr int kVersionId = 1;

  /// `Info` is the rules of the trade centre.
  static constexpr int kTradeRulesId = 5;

  // The gold auction borrows this table's Modify command.
  static void SendLoadGoldPaimai(const Action<>& callback = {}) { SendAuction(AuctionAct::Load, callback); }
  static void SendGoldPaimai(const Action<>& callback = {}) { SendAuction(AuctionAct::Bid, callback); }

 private:
  enum class AuctionAct { Load = 1, Bid = 2 };

  static void SendAuction(AuctionAct act, const Action<>& callback) {
    Requests::SendMsg2(Cmd::SysCfgModify, static_cast<int>(act), callback);
  }
};

}  // namespace game
