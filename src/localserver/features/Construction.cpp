/*
 * Takes a building from the order through each upgrade to its removal. OnBuildingAdd places a new
 * one at level 0 or picks one to upgrade, and StartConstruction takes the materials, raises Lv and
 * starts the clock. While the act is Building, Lv thus already counts the level being worked on.
 * CollectConstruction leaves it so when the time is up, and CancelConstruction takes it back.
 */
#include "localserver/features/Construction.h"

#include <algorithm>

#include "base/Format.h"
#include "localserver/features/Buildings.h"
#include "localserver/features/Land.h"
#include "localserver/features/Retail.h"
#include "localserver/rules/Acts.h"
#include "localserver/rules/Rates.h"
#include "localserver/rules/Warehouse.h"
#include "localserver/world/Sheet.h"

namespace game::server {
namespace {

constexpr int kTopBuildingLevel = 20;
constexpr int kTopCentreLevel = 5;

/// Leaving a level takes that level's multiple of the materials; the first level takes them once.
std::vector<Lot> MaterialsToLeave(const wire::Building& building) {
  // Levels 0 and 1 both take the materials once, level 2 twice, level 3 three times.
  return Needs(TypeOf(building).materials, std::max(building.Lv, 1), 0);
}

/// Always rich enough for the mine to be upgraded.
void Survey(const Turn& turn, const wire::Building& mine) {
  constexpr int kPoorest = 7800;
  constexpr int kSpread = 2000;
  std::vector<int> seams;
  for (const int gid : TypeOf(mine).goods) seams.push_back(kPoorest + Scatter(mine.Id * gid, kSpread));
  wire::BuildExtend& survey = ExtensionOf(turn, mine);
  // The text holds only the values, so they must keep the order of the type's goods.
  survey.Info = JoinIds(seams);
  survey.Days = DayOf(turn.now);
}

void Remove(const Turn& turn, const wire::Building& building) {
  Player& player = turn.player;
  // The manager stays on the staff without a job. The building is removed last because `building`
  // refers to that very record, and its Id is needed until then.
  if (wire::Employees* manager = player.staff.FindBy(&wire::Employees::Job, ManagerJob(building)))
    manager->Job = 0;
  player.extensions.Remove(building.Id);
  player.buildings.Remove(building.Id);
}

wire::Building& NewBuilding(const Turn& turn, const wire::Building& order) {
  const BuildingType& type = Existing(TheWorld().buildings, order.Bid, ErrorMsg::参数错误);
  Require(turn.player.company.Lv >= type.NeedLv, Format("公司达到Lv{0}后才能建造", type.NeedLv));
  Require(!type.IsCentre() || !FindKind(turn, type.kind()), type.Name + "只能建一个");
  RequireFreePlot(turn, order.X);
  return PlaceBuilding(turn, type, order.X);
}

wire::Building& BuildingToUpgrade(const Call& call, const wire::Building& order) {
  wire::Building& building = call.OwnBuilding(order.Id);
  RequireReady(call, building);
  Require(building.Lv < (TypeOf(building).IsCentre() ? kTopCentreLevel : kTopBuildingLevel),
          ErrorMsg::建筑已达当前阶段限定等级);
  return building;
}

}  // namespace

wire::Building& PlaceBuilding(const Turn& turn, const BuildingType& type, int plot) {
  Player& player = turn.player;
  wire::Building& building =
      player.buildings.Add({.Id = player.NewId(), .Cid = player.company.Id, .X = plot, .Bid = type.Id});
  if (type.kind() == Kind::Mine) Survey(turn, building);
  // For apartments Allnum holds a day number, set here and again when work on them ends.
  if (type.kind() == Kind::Apartments) building.Allnum = DayOf(turn.now);
  return building;
}

void StartConstruction(const Turn& turn, wire::Building& building, bool mayBuy) {
  // Worked out before Lv goes up, as are the words for the ledger. Going from level 2 to 3 takes
  // the materials twice, and the time below is that of level 3.
  const std::vector<Lot> materials = MaterialsToLeave(building);
  const std::string text = (building.Lv == 0 ? "建造" : "升级") + NameOf(building);
  Consume(turn, materials, Shortfall(turn, materials, mayBuy), {Topic::Construction, text, {}, building.Id});
  ++building.Lv;
  Begin(turn, building, Act::Building, ConstructionSeconds(TypeOf(building), building.Lv));
}

std::string CollectConstruction(const Turn& turn, wire::Building& building) {
  if (!HasEnded(turn, building)) return {};
  // Has to come before OpenShop, whose new act it would otherwise wipe out.
  MakeIdle(building);
  if (TypeOf(building).kind() == Kind::Apartments) building.Allnum = DayOf(turn.now);
  // A restaurant has no menu to choose: it serves as soon as it stands.
  if (TypeOf(building).kind() == Kind::Restaurant) OpenShop(turn, building);
  Reward(turn, static_cast<double>(TypeOf(building).Money) * building.Lv);
  return NameOf(building) + (building.Lv == 1 ? " 建造完成" : Format(" 已升到 Lv.{0}", building.Lv));
}

void CancelConstruction(const Turn& turn, wire::Building& building) {
  // Lowered first, so that the materials are counted from the same level as at the start: back
  // from 3 to 2, twice the materials return.
  --building.Lv;
  for (const Lot& lot : MaterialsToLeave(building)) Stock(turn, lot);
  MakeIdle(building);
  if (building.Lv == 0) Remove(turn, building);
}

void OnBuildingAdd(Call& call) {
  Require(call.request.DBTables && call.request.DBTables->Buildings.size() == 1, ErrorMsg::参数错误);
  // Only which building, or which type and plot, is taken from the client's record.
  const wire::Building& order = call.request.DBTables->Buildings.at(0);
  wire::Building& building = order.Id == 0 ? NewBuilding(call, order) : BuildingToUpgrade(call, order);
  StartConstruction(call, building, call.request.Num != 0);
}

// At level 4 this gives back four times the materials, where the levels took 1 + 1 + 2 + 3 = 7
// times. An open plot isn't required, so a building off the map can go too.
void OnBuildingDel(Call& call) {
  wire::Building& building = call.OwnBuilding(call.request.Num);
  RequireIdle(call, building);
  // All that the first two levels took, and less than the later ones did.
  for (const Lot& lot : Needs(TypeOf(building).materials, building.Lv, 0)) Stock(call, lot);
  Remove(call, building);
}

void OnBuildQuickly(Call& call) {
  wire::Building& building = call.OwnBuilding(call.request.Num);
  Require(ActOf(building) == Act::Building, ErrorMsg::任务不存在);
  // Rounds up to whole minutes: one minute and one second left cost 2 gold. Work that is already
  // due gives zero or less, which the next line turns into 0.
  const int startedMinutes = (building.Overtime - call.now + kMinute - 1) / kMinute;
  PayGold(call, std::max(startedMinutes, 0));
  // Makes the work due now; otherwise CollectConstruction would return at once and leave it
  // running.
  building.Overtime = call.now;
  call.reply.Message = CollectConstruction(call, building);
}

}  // namespace game::server
