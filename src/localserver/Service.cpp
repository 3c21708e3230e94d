/*
 * Turns one request into one reply. Answer wraps Carry and translates whatever it throws into an
 * error reply. Carry looks up the command's route, loads a copy of the sender, lets the handler
 * change that copy, writes the differences into the reply and commits. The store and the session
 * are touched only at the end, so a failure before that leaves both as they were.
 */
#include "localserver/Service.h"

#include <map>

#include "base/Format.h"
#include "base/Log.h"
#include "localserver/DemoCompany.h"
#include "localserver/LocalServer.h"
#include "localserver/features/Accounts.h"
#include "localserver/features/Buildings.h"
#include "localserver/features/Companies.h"
#include "localserver/features/Construction.h"
#include "localserver/features/Exchange.h"
#include "localserver/features/Land.h"
#include "localserver/features/Loading.h"
#include "localserver/features/Production.h"
#include "localserver/features/Retail.h"
#include "localserver/state/Secrets.h"

namespace game::server {
namespace {

/// Who may send a command.
enum class Access { Anyone, Account, Company };

// An entry that names only its handler needs a company, so a new command is closed to accounts
// without one unless its route says otherwise.
struct Route {
  void (*handle)(Call&);
  Access access = Access::Company;
};

// Built on the first call and shared afterwards. Carry refuses a command that has no entry here.
const std::map<Cmd, Route>& Routes() {
  static const std::map<Cmd, Route> kRoutes{
      {Cmd::Login, {OnLogin, Access::Anyone}},
      {Cmd::Register, {OnRegister, Access::Anyone}},
      {Cmd::CompanyNewName, {OnCompanyNewName, Access::Account}},
      {Cmd::CreateCpy, {OnCreateCpy, Access::Account}},
      {Cmd::UserModify, {OnUserModify}},
      {Cmd::CompanyReGame, {OnCompanyReGame}},

      {Cmd::LoadConfigs, {OnLoadConfigs}},
      {Cmd::LoadData, {OnLoadData}},
      {Cmd::GoodsLoadAll, {OnLoadAll<&Player::stacks>}},
      {Cmd::FinancialLoadAll, {OnLoadAll<&Player::days>}},
      {Cmd::CompanyLogLoadAll, {OnLoadAll<&Player::ledger>}},
      {Cmd::AchievementLoadAll, {OnLoadNothing}},
      {Cmd::AchievementCfgLoadAll, {OnLoadNothing}},
      {Cmd::MailLoadAll, {OnLoadNothing}},
      {Cmd::PortCfgLoadAll, {OnLoadNothing}},
      {Cmd::PortMarketLoadAll, {OnLoadNothing}},
      {Cmd::PortShipLoadAll, {OnLoadNothing}},
      {Cmd::PortShipCfgLoadAll, {OnLoadNothing}},

      {Cmd::CompanyLoadOther, {OnCompanyLoadOther}},
      {Cmd::CompanyModify, {OnCompanyModify}},
      {Cmd::CompanyLogLoad, {OnCompanyLogLoad}},
      {Cmd::CdkeyLoadOnce, {OnCdkeyLoadOnce}},

      {Cmd::LandBuy, {OnLandBuy}},
      {Cmd::BuildLandAdd, {OnBuildLandAdd}},
      {Cmd::BuildLandDel, {OnBuildLandDel}},

      {Cmd::BuildingAdd, {OnBuildingAdd}},
      {Cmd::BuildingDel, {OnBuildingDel}},
      {Cmd::BuildQuickly, {OnBuildQuickly}},
      {Cmd::BuildAct, {OnBuildAct}},
      {Cmd::FoodMenuAct, {OnBuildAct}},
      {Cmd::BuildTaskDel, {OnBuildTaskDel}},
      {Cmd::BuildingModify, {OnBuildingModify}},
      {Cmd::BuildingModifyGoon, {OnBuildingModifyGoon}},
      {Cmd::BuildMakeGoods, {OnBuildMakeGoods}},
      {Cmd::BuildSellNew, {OnBuildSellNew}},

      {Cmd::MarketLoad, {OnMarketLoad}},
      {Cmd::BuyMarket, {OnBuyMarket}},
      {Cmd::SellMarket, {OnSellMarket}},
      {Cmd::RevokeMarket, {OnRevokeMarket}},
      {Cmd::MarketModify, {OnMarketModify}},
  };
  return kRoutes;
}

// Returns a copy, which the handler may change freely before the commit. For Anyone the player is
// empty even when the session already has a user, so a second login on one connection starts
// afresh.
Player Sender(const Store& store, const Session& session, Access access) {
  if (access == Access::Anyone) return {};
  const Player& sender = Existing(store.Find(session.userId), ErrorMsg::权限错误);
  Require(access == Access::Account || sender.HasCompany(), ErrorMsg::权限错误);
  return sender;
}

}  // namespace

Service::Service(const std::string& stateFile, std::function<int()> clock, std::string downloadPage)
    : store_(stateFile), clock_(std::move(clock)), downloadPage_(std::move(downloadPage)) {}

// Carries the same protocol version that OnLogin later compares with the client's.
Msg Service::Greeting() const {
  Msg greeting(Cmd::LinkOk);
  greeting.Message = Format("{0},{1}", kProtocolVersion, downloadPage_);
  return greeting;
}

// A refusal is an expected outcome and is not logged; the other two failures are. For an
// unforeseen exception the client gets only the general code, and the details go to the log.
Msg Service::Answer(Session& session, const Msg& request) {
  try {
    return Carry(session, request);
  } catch (const Refusal& refusal) {
    return ErrorReply(request.Cmd, refusal);
  } catch (const SaveFailure& failure) {
    Log::Error(failure.what());
    return request.GetErrorMsg("存档写入失败", ErrorLv::Db);
  } catch (const std::exception&) {
    LogCurrentFailure(ToString(request.Cmd));
    return ErrorReply(request.Cmd, Refusal(ErrorMsg::未知错误));
  }
}

Msg Service::Carry(Session& session, const Msg& request) {
  const Route& route = Existing(Routes(), request.Cmd, "本地服务器不提供这项功能");
  Player player = Sender(store_, session, route.access);
  // The state to compare with: WriteChanges reports what differs between this and `player`.
  // Handlers may alter it too, as Enter does to have the account and company sent in full.
  Player known = player;
  Session sessionAfter = session;
  Msg reply = request.GetMsg();
  // Even an empty container raises the table's events in the client.
  wire::TablesOf(reply);

  // The clock is read once here, so the whole request happens at a single moment.
  Call call{{player, clock_()}, request, reply, known, sessionAfter, store_, downloadPage_};
  if (player.HasCompany()) OpenDay(call);
  route.handle(call);
  // Asked again, because the handler may have founded a company or logged a player in. After a
  // login the books are thus closed without OpenDay having run in this request.
  if (player.HasCompany()) CloseBooks(call);

  WriteChanges(known, player, reply);
  store_.Commit(player);
  // Only after the commit: if saving fails, the connection does not count as logged in.
  session = sessionAfter;
  return reply;
}

// An existing account keeps its company and its play, and only name and password are written. A
// new one is built completely in memory and reaches the store in a single commit.
void Service::CreateDemoAccount(const std::string& password) {
  if (password.size() < kShortestPassword) throw Failure("the demo account's password needs six characters");
  const Player* existing = FindByUsername(store_, LocalServer::kDemoUsername);
  Player player = existing ? *existing : NewPlayer(store_, clock_());
  player.user.Username = LocalServer::kDemoUsername;
  player.user.Password = HashPassword(password);
  if (!existing) EstablishDemoCompany({player, clock_()});
  store_.Commit(player);
}

Msg ErrorReply(Cmd cmd, const Refusal& refusal) {
  // The client has its own text for each code.
  Msg reply = Msg(cmd).GetErrorMsg(refusal.Code() == ErrorMsg::空 ? refusal.what() : "");
  reply.Code = static_cast<int>(refusal.Code());
  return reply;
}

}  // namespace game::server
