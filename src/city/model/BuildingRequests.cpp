/*
 * Turns operations on a building into messages for the server. Each method packs the building's Id
 * and its arguments into the general fields of a message, whose meaning depends on the command,
 * and hands it to GM. SendAct alone changes the record, to hold back a second collection; the
 * other methods are const and leave it as it is. Renewals, supply lines, apartments, ports, moves
 * and renames share one command, and SendModifyOperation marks which of them is meant.
 */
#include "base/Checked.h"
#include "base/Log.h"
#include "city/model/BuildExtend.h"
#include "city/model/Building.h"
#include "production/model/GoodsConfig.h"
#include "production/model/NeedGoodsItem.h"
#include "proto/DBTables.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

/// What a BuildingModify request asks for, in `Num`.
enum class BuildingModifyKind {
  // These values travel in the message, so they cannot be renumbered on this side alone. The two
  // uses of this one differ in their payload: a renewal puts the days in Nums, supply lines go
  // into Messages.
  Centre = 0,  ///< A renewal, or the storage centre's supply lines.
  Apartment = 8,
  PortOff = 97,
  PortOn = 98,
  Move = 99,
  Rename = 1991,
};

/// Which switch a BuildingModifyGoon request sets, in `Num`.
constexpr int kContinueSwitch = 0;
constexpr int kAutoSellSwitch = 2;

/// A collection counts as made this much later than it is sent, so that it is not sent twice.
constexpr int kCollectLeadSeconds = 2;

int Flag(bool on) { return on ? 1 : 0; }

// Num is overwritten with the kind, so callers have to carry their own data in the other fields.
// The template lets both callback types through unchanged.
template <class Callback>
void SendModifyOperation(BuildingModifyKind kind, wire::Msg msg, const Callback& callback) {
  msg.Num = static_cast<int>(kind);
  GM::SendMsgOnce(Cmd::BuildingModify, std::move(msg), callback);
}

}  // namespace

void Building::SendUpOrNew(bool isAutoBuy) const {
  wire::Msg msg{.Num = Flag(isAutoBuy)};
  // The whole record goes along, so whatever the caller has set on it, such as its type and plot,
  // reaches the server.
  Put<wire::Building>(msg, *this);
  GM::SendMsg(Cmd::BuildingAdd, std::move(msg));
}

bool Building::SendAct(const ReplyHandler& callback) {
  const int now = GT::Seconds();
  // With Speed 10 and Checktime 1000, the first second that passes is 1011. Checktime then becomes
  // 1013, so the next collection has to wait until 1024. The difference is taken in 64 bits, so it
  // cannot overflow an int.
  if (static_cast<float>(std::int64_t{now} - Checktime) < Speed + 1) return false;
  // Set before sending, so that a further call is already refused while the reply is still on its
  // way.
  Checktime = CheckedAdd(now, kCollectLeadSeconds);
  // A restaurant's menu has a command of its own; the other acts share one.
  GM::SendMsg(BAct() == game::BAct::Food ? Cmd::FoodMenuAct : Cmd::BuildAct, Id, callback);
  NeedSou = false;
  return true;
}

void Building::SendTaskDel() const { GM::SendMsg(Cmd::BuildTaskDel, Id); }

void Building::SendQuickly() const {
  // At the very second of Overtime the construction already counts as finished, and only a log
  // line is written.
  if (GT::Seconds() < Overtime) {
    GM::SendMsg(Cmd::BuildQuickly, Id);
  } else {
    Log::Info("is over");
  }
}

void Building::SendMakeMsg(const Ref<GoodsConfig>& gCfg, int num, int quality, bool isAutoBuy, int goon,
                           const ReplyHandler& callback) const {
  const MakeGoods order{.BuId = Id, .Gid = gCfg->Id, .Num = num, .Quality = quality};
  // The order itself travels in its own field; Num only tells whether to buy missing materials,
  // and Nums whether to carry on afterwards.
  GM::SendMsg(Cmd::BuildMakeGoods, {.Num = Flag(isAutoBuy), .Nums = {goon}, .MakeGoods = order}, callback);
}

void Building::SendSellMsg(const Ref<GoodsConfig>& gCfg, int num, float price, bool isAutoBuy, int goon,
                           const ReplyHandler& callback) const {
  const SellGoods order{.BuId = Id, .Gid = gCfg->Id, .Price = price, .Num = num};
  GM::SendMsg(Cmd::BuildSellGoods, {.Num = Flag(isAutoBuy), .Nums = {goon}, .SellGoods = order}, callback);
}

void Building::SendSellGoodsNew(std::string info, bool modify, bool qualityDescending,
                                const ReplyHandler& callback) const {
  // The receiver can tell these numbers apart only by their position, so their order has to stay.
  GM::SendMsg(Cmd::BuildSellNew,
              {.Message = std::move(info), .Nums = {Id, Flag(modify), Flag(qualityDescending)}}, callback);
}

void Building::SendSalesBuilding(int idx, SalesAct sact, bool qualityDescending,
                                 const ReplyHandler& callback) const {
  // Here, unlike in a shop's selection, the server takes 0 for the best quality first.
  GM::SendMsg(Cmd::SalesBuilding, {.Nums = {Id, idx, static_cast<int>(sact), Flag(!qualityDescending)}},
              callback);
}

void Building::SendGoon(int goon, const ReplyHandler& callback) const {
  GM::SendMsg(Cmd::BuildingModifyGoon, {.Num = kContinueSwitch, .Nums = {Id, goon}}, callback);
}

void Building::SendAutoSell(int goon, const Action<>& callback) const {
  GM::SendMsg2(Cmd::BuildingModifyGoon, {.Num = kAutoSellSwitch, .Nums = {Id, goon}}, callback);
}

void Building::SendResource(const ReplyHandler& callback) const {
  GM::SendMsg(Cmd::BuildingResource, Id, callback);
}

void Building::SendRenew(int days, const Action<>& callback) const {
  SendModifyOperation(BuildingModifyKind::Centre, {.Nums = {Id, days}}, callback);
}

void Building::SendNeeds(const std::vector<NeedGoodsItem>& needs, const Action<>& callback) const {
  wire::Msg msg;
  // Two lines give Nums with the Id and two entries in Messages; an empty list sends neither.
  if (!needs.empty()) msg.Nums = {Id};
  for (const NeedGoodsItem& need : needs) msg.Messages.push_back(BuildExtend::Need2Info(need));
  SendModifyOperation(BuildingModifyKind::Centre, std::move(msg), callback);
}

void Building::SendPortAct(bool open, const Action<>& callback) const {
  SendModifyOperation(open ? BuildingModifyKind::PortOn : BuildingModifyKind::PortOff, {.Nums = {Id}},
                      callback);
}

void Building::SendMove(int moveX, const Action<>& callback) const {
  SendModifyOperation(BuildingModifyKind::Move, {.Nums = {Id, moveX}}, callback);
}

void Building::SendNameModify(std::string name, const Action<>& callback) const {
  SendModifyOperation(BuildingModifyKind::Rename, {.Message = std::move(name), .Nums = {Id}}, callback);
}

void Building::SendApartment(const ReplyHandler& callback) const {
  // The direction comes from the act in this record: while apartments are being let the last
  // number is 0, otherwise 1.
  const bool start = BAct() != game::BAct::Apartment;
  SendModifyOperation(BuildingModifyKind::Apartment, {.Nums = {Id, 0, Flag(start)}}, callback);
}

// The two overloads send the same request and differ only in the callback's type. Only this one
// has a default argument, which keeps a call without arguments unambiguous.
void Building::SendDel(const Action<>& callback) const {
  GM::SendMsgOnce(Cmd::BuildingDel, {.Num = Id}, callback);
}

void Building::SendDel(const ReplyHandler& callback) const {
  GM::SendMsgOnce(Cmd::BuildingDel, {.Num = Id}, callback);
}

}  // namespace game
