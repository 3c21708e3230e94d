/*
 * Holds the timing and ownership rules that the building features share. Begin and MakeIdle set
 * and clear an act's time stamps, and UncollectedSeconds and CostOfUnits derive from them and the
 * order fields what is still due.
 */
#include "localserver/rules/Acts.h"

#include <algorithm>

#include "base/Checked.h"

namespace game::server {

std::string NameOf(const wire::Building& building) {
  return building.Bname.empty() ? TypeOf(building).Name : building.Bname;
}

wire::Building* FindKind(const Turn& turn, Kind kind) {
  for (wire::Building& building : turn.player.buildings) {
    if (TypeOf(building).kind() == kind) return &building;
  }
  return nullptr;
}

// Asking for a record can add one to the player's table, although the building itself is const.
wire::BuildExtend& ExtensionOf(const Turn& turn, const wire::Building& building) {
  wire::BuildExtend* extension = turn.player.extensions.Find(building.Id);
  return extension ? *extension : turn.player.extensions.Add({.Id = building.Id, .Cid = building.Cid});
}

// Sets the act, its times and its cycle only. Goods, amounts, cost and Goon are left for the
// caller.
void Begin(const Turn& turn, wire::Building& building, Act act, int seconds, float cycle) {
  building.Act = static_cast<int>(act);
  building.Starttime = building.Checktime = turn.now;
  building.Overtime = CheckedAdd(turn.now, seconds);
  building.Speed = cycle;
}

// Wipes the order as well as the times, so callers copy what they still need first. AutoBuy,
// AutoSell and Price survive as settings of the building.
void MakeIdle(wire::Building& building) {
  building.Act = static_cast<int>(Act::Idle);
  building.Starttime = building.Checktime = building.Overtime = 0;
  building.Gid = building.Quality = building.TaskWages = building.Goon = 0;
  building.Speed = 0;
  building.Cost = 0;
  building.Overnum = 0;
  // Apartments keep the day of their last renovation there.
  if (TypeOf(building).kind() != Kind::Apartments) building.Allnum = 0;
}

int UncollectedSeconds(const Turn& turn, const wire::Building& building) {
  // With an end at 4600, a last collection at 4000 and the time now 5000, 600 seconds are due. The
  // lower bound covers a clock that is behind Checktime.
  return std::max(0, std::min(turn.now, building.Overtime) - building.Checktime);
}

// Inputs of 900 and wages of 100 for 50 units make 5 units cost 100. Allnum must not be zero, so
// this is for buildings with an order.
double CostOfUnits(const wire::Building& building, std::int64_t units) {
  return (building.Cost + building.TaskWages) * static_cast<double>(units) /
         static_cast<double>(building.Allnum);
}

bool OwnsPlot(const wire::Company& company, int plot) {
  if (!TheWorld().plots.contains(plot)) return false;
  if (plot < kFirstGoldPlot) return company.Lv >= TheWorld().plots.at(plot).Lv;
  // Purchased plots open in sequence: a LandGold of 3 gives plots 14 to 16, and a LandMoney of 2
  // gives 25 and 26.
  return plot <
         (plot < kFirstCashPlot ? kFirstGoldPlot + company.LandGold : kFirstCashPlot + company.LandMoney);
}

bool IsPlotOpen(const Turn& turn, int plot) {
  const wire::BuildLand* lease = turn.player.leases.FindBy(&wire::BuildLand::X, plot);
  return OwnsPlot(turn.player.company, plot) || (lease && lease->Htime > turn.now);
}

}  // namespace game::server
