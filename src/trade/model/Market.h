#pragma once

#include <string>
#include <vector>

#include "core/Table.h"

namespace game {

/// One open order on the exchange. `Numl` is positive for a sell order and negative for a buy order.
struct Market : Table<Market, wire::Market> {
  /// The `Cid` of the system's orders.
  static constexpr int kSystemCid = 0;

  /// The number of the company's open orders, as last reported.
  static inline int SelfNum = 0;

  /// The orders that a reply carries, in its order.
  static std::vector<Ref<Market>> ListByMsg(const Msg& msg);
  static std::vector<Ref<Market>> ListByCid(int cid);

  /// Buys at once from the sell orders, or with `makeOrder` places a standing order.
  static void SendBuy(const MarketMsg& mkmsg, bool makeOrder);

  /// Asks for the order book of one goods, all qualities.
  static void SendLoadBook(int gid, const ReplyHandler& act = {});
  static void SendLoadSelf(const ReplyHandler& act = {});
  static void SendLoadNum(const ReplyHandler& act = {});

  /// Asks for a larger exchange quota.
  static void SendModifyLimit(const Action<>& callback = {});

  /// The owner's name.
  std::string Cname() const;

  void SendRevoke(const ReplyHandler& act = {}) const;
};

}  // namespace game
