/*
 * Handles the requests that apply to a building in general and passes them to the feature that
 * runs its current act. Collect picks that feature by ActOf, and Stop builds on Collect: it
 * settles first, then ends whatever act is left. RequireIdle and RequireReady build on Stop in
 * turn, so a successful check also clears a finished act and its repeat setting. The modifying
 * handlers find their building by the request's first argument, while OnBuildAct and
 * OnBuildTaskDel take its id from Num.
 */
#include "localserver/features/Buildings.h"

#include <algorithm>

#include "base/Strings.h"
#include "localserver/features/Construction.h"
#include "localserver/features/Land.h"
#include "localserver/features/Offices.h"
#include "localserver/features/Production.h"
#include "localserver/features/Retail.h"
#include "localserver/rules/Acts.h"

namespace game::server {
namespace {

// The request's Num is cast straight to this, so the values belong to the protocol and can't be
// renumbered.
enum class Operation { Centre = 0, Let = 8, ClosePort = 97, OpenPort = 98, Move = 99, Rename = 1991 };
enum class Switch { Repeat = 0, AutoSell = 2 };

// Stands in X for a building on no plot. Move may set it, and RequireOpenPlot then refuses to
// start or collect anything there.
constexpr int kOffTheMap = -1;

void RequireOpenPlot(const Turn& turn, const wire::Building& building) {
  Require(building.X != kOffTheMap, "请先把建筑放到空地上");
  Require(IsPlotOpen(turn, building.X), ErrorMsg::拖欠租金_无法结算);
}

wire::Building& Subject(const Call& call) { return call.OwnBuilding(call.Argument(0)); }

wire::Building& Subject(const Call& call, Kind kind) {
  wire::Building& building = Subject(call);
  Require(TypeOf(building).kind() == kind, ErrorMsg::建筑类型不匹配);
  return building;
}

void Move(const Call& call) {
  wire::Building& building = Subject(call);
  const int plot = call.Argument(1);
  // Taking a building off the map needs no plot. Otherwise the target must be empty, and since the
  // building itself counts, its present plot is refused too.
  if (plot != kOffTheMap) RequireFreePlot(call, plot);
  building.X = plot;
}

void Rename(const Call& call) {
  constexpr int kLongestName = 16;
  const std::string_view name = Trim(call.request.Message);
  Require(Utf16Length(name) <= kLongestName && !Contains(name, "\n"), "建筑名称最多16个字");
  Subject(call).Bname = name;
}

/// Renewal has the days as a second argument. The supply editor sends none, and for no lines not even the id.
void ChangeCentre(const Call& call) {
  const Msg& request = call.request;
  if (request.Nums.size() > 1) return RenewCentre(call, Subject(call), call.Argument(1));
  // With no numbers there is no id to go by, so the centre is found by its kind.
  const wire::Building& centre = request.Nums.empty()
                                     ? Existing(FindKind(call, Kind::StorageCentre), ErrorMsg::建筑不存在)
                                     : Subject(call, Kind::StorageCentre);
  SetSupplyLines(call, centre, request.Messages);
}

void SwitchLetting(const Call& call) {
  wire::Building& apartments = Subject(call, Kind::Apartments);
  if (call.Argument(2) != 0) {
    RequireReady(call, apartments);
    StartLetting(call, apartments);
    call.reply.Message = "开始出租";
  } else {
    // Without this check Stop would cancel any other act of the apartments, such as an upgrade.
    Require(ActOf(apartments) == Act::Letting, ErrorMsg::任务不存在);
    Stop(call, apartments);
    call.reply.Message = "已停止出租";
  }
}

void SwitchPort(const Call& call, bool open) {
  wire::Building& office = Subject(call, Kind::PortOffice);
  if (open) {
    RequireReady(call, office);
    OpenPort(call, office);
  } else {
    Require(ActOf(office) == Act::Port, ErrorMsg::任务不存在);
    Stop(call, office);
  }
}

}  // namespace

std::string Collect(const Turn& turn, wire::Building& building) {
  switch (ActOf(building)) {
    case Act::Building:
      return CollectConstruction(turn, building);
    case Act::Making:
      return CollectProduction(turn, building);
    case Act::Selling:
    case Act::Serving:
      return CollectTakings(turn, building);
    case Act::Letting:
      return CollectRent(turn, building);
    default:
      // Acts with nothing to pay out, such as Port and Paid, are only cleared once their time is
      // up.
      if (HasEnded(turn, building)) MakeIdle(building);
      return {};
  }
}

void Stop(const Turn& turn, wire::Building& building) {
  // Cleared before collecting, so that an act whose time is up is settled and not started again.
  building.Goon = 0;
  Collect(turn, building);
  // The act is read afresh because Collect may have ended it. A finished upgrade is idle by now,
  // so it keeps its level and no materials come back.
  switch (ActOf(building)) {
    case Act::Building:
      return CancelConstruction(turn, building);
    case Act::Making:
      return CancelProduction(turn, building);
    case Act::Paid:
      return CancelCentre(turn, building);
    default:
      return MakeIdle(building);
  }
}

void RequireIdle(const Turn& turn, wire::Building& building) {
  Require(HasEnded(turn, building), ErrorMsg::当前建筑忙);
  // As the time is up, Stop completes a construction here and never cancels it. The building is
  // therefore not removed, and callers may go on using their reference.
  Stop(turn, building);
}

void RequireReady(const Turn& turn, wire::Building& building) {
  RequireOpenPlot(turn, building);
  RequireIdle(turn, building);
}

void OnBuildAct(Call& call) {
  wire::Building& building = call.OwnBuilding(call.request.Num);
  RequireOpenPlot(call, building);
  call.reply.Message = Collect(call, building);
  // The client has moved the Checktime of its own copy, even if nothing was due.
  if (wire::Building* copy = call.known.buildings.Find(building.Id)) *copy = {.Id = building.Id};
}

void OnBuildTaskDel(Call& call) {
  // An idle building is no error: giving up a lease cancels whatever stands there without looking.
  Stop(call, Existing(call.player.buildings.Find(call.request.Num), ErrorMsg::建筑不存在或没有可取消任务));
}

void OnBuildingModify(Call& call) {
  switch (static_cast<Operation>(call.request.Num)) {
    case Operation::Centre:
      return ChangeCentre(call);
    case Operation::Let:
      return SwitchLetting(call);
    case Operation::ClosePort:
      return SwitchPort(call, false);
    case Operation::OpenPort:
      return SwitchPort(call, true);
    case Operation::Move:
      return Move(call);
    case Operation::Rename:
      return Rename(call);
  }
  throw Refusal(ErrorMsg::参数错误);
}

void OnBuildingModifyGoon(Call& call) {
  const auto which = static_cast<Switch>(call.request.Num);
  // The cast accepts any number, and the choice below would take each one but Repeat for AutoSell.
  Require(which == Switch::Repeat || which == Switch::AutoSell, ErrorMsg::参数错误);
  wire::Building& building = Subject(call);
  (which == Switch::Repeat ? building.Goon : building.AutoSell) = std::max(call.Argument(1), 0);
}

}  // namespace game::server
