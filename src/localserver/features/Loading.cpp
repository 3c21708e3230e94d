#include "localserver/features/Loading.h"

#include "localserver/features/Companies.h"
#include "localserver/features/Exchange.h"
#include "localserver/world/Sheet.h"

namespace game::server {
namespace {

constexpr int kVersionSetting = 1;
constexpr int kExchangeRulesSetting = 5;

void PutCatalogues(Msg& reply) {
  const World& world = TheWorld();
  for (const auto& [id, type] : world.buildings) wire::Put<wire::BuildConfig>(reply, type);
  for (const auto& [id, goods] : world.goods) {
    wire::Put<wire::GoodsConfig>(reply, goods);
    if (goods.retail.Id != 0) wire::Put(reply, goods.retail);
  }
  for (const auto& [id, plot] : world.plots) wire::Put(reply, plot);
  for (int level = 0; level <= kTopLevel; ++level)
    wire::Put(reply, wire::ExpCfg{level, ExperienceToLeave(level)});
}

void PutNames(Msg& reply) {
  // The client shows the row of the name table first, so the family names go there.
  for (const Row& row : ReadSheet("people.txt")) {
    wire::Put(reply, wire::EmployeesName{.Id = row.Int("id"), .Name = row.Text("family")});
    wire::Put(reply, wire::EmployeesSurname{.Id = row.Int("id"), .Name = row.Text("given")});
  }
}

}  // namespace

void OnLoadConfigs(Call& call) {
  Msg& reply = call.reply;
  reply.Seconds = call.now;
  PutCatalogues(reply);
  PutNames(reply);
  for (const auto& [id, goods] : TheWorld().goods) wire::Put(reply, TradeOf(call, goods));
  wire::Put(reply, wire::SysCfg{.Id = kVersionSetting, .Info = kProtocolVersion, .Var = call.downloadPage});
  wire::Put(reply, wire::SysCfg{.Id = kExchangeRulesSetting, .Info = ReadWorldText("exchange-rules.txt")});
  wire::Put(reply, wire::GameNotice{.Id = 1, .Info = ReadWorldText("pages/notice.txt")});
}

void OnLoadData(Call& call) {
  FillRestingOrders(call);
  const Player& player = call.player;
  // Only after a login: later on, a deleted building would close whatever window is open.
  if (!std::exchange(call.session.hasLoadedData, true)) {
    call.known.buildings.WriteRemovals(call.reply);
    call.known.leases.WriteRemovals(call.reply);
    call.known.stacks.WriteRemovals(call.reply);
  }
  player.orders.WriteRemovals(call.reply);
  for (const auto& [id, rival] : TheWorld().rivals) wire::Put(call.reply, ProfileOf(call, rival));
  // The money log is long, and its screens ask for it themselves.
  call.known = {.ledger = std::move(call.known.ledger), .redeemed = player.redeemed};
}

}  // namespace game::server
