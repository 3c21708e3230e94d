/*
 * Turns the exchange's actions into server commands and looks orders up. The senders return
 * nothing: an answer reaches the caller through the handler it passes, and SendBuy takes none.
 * ListByMsg picks the orders out of one reply, while ListByCid filters the table's own rows.
 */
#include "trade/model/Market.h"

#include "account/model/Company.h"
#include "shell/GM.h"

namespace game {

std::vector<Ref<Market>> Market::ListByMsg(const Msg& msg) { return GetListByMsg(msg); }

std::vector<Ref<Market>> Market::ListByCid(int cid) {
  return Where([cid](const Market& order) { return order.Cid == cid; });
}

void Market::SendBuy(const MarketMsg& mkmsg, bool makeOrder) {
  GM::SendMsg(Cmd::BuyMarket, {.Num = makeOrder ? 1 : 0, .MarketMsg = mkmsg});
}

void Market::SendLoadBook(int gid, const ReplyHandler& act) {
  constexpr int kDepth = 50;
  constexpr int kAnyQuality = 0;
  SendLoad({gid, kDepth, kAnyQuality, 1}, act);
}

void Market::SendLoadSelf(const ReplyHandler& act) { GM::SendMsg(Cmd::LoadMarketSelf, Msg{}, act); }

void Market::SendLoadNum(const ReplyHandler& act) { GM::SendMsg(Cmd::LoadMarketNum, Msg{}, act); }

void Market::SendModifyLimit(const Action<>& callback) {
  // The command takes a single number, and this negative one marks the request as one for more
  // quota.
  constexpr int kRaiseQuota = -1;
  GM::SendMsg2(Cmd::MarketModify, kRaiseQuota, callback);
}

std::string Market::Cname() const {
  const auto company = Company::Get(Cid);
  // The lookup can come back empty, and the order then still gets a name to show.
  return company ? company->Name : "未知";
}

void Market::SendRevoke(const ReplyHandler& act) const { GM::SendMsg(Cmd::RevokeMarket, Id, act); }

}  // namespace game
