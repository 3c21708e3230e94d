/*
 * Decides where the player may build: plots are bought for good in a fixed sequence, one for cash
 * and one for gold, or leased by the day. RequireFreePlot is the test to make before a building is
 * put on a plot.
 */
#include "localserver/features/Land.h"

#include <algorithm>
#include <limits>

#include "base/Checked.h"
#include "base/Format.h"
#include "localserver/rules/Acts.h"
#include "localserver/rules/Books.h"

namespace game::server {

void RequireFreePlot(const Turn& turn, int plot) {
  Require(IsPlotOpen(turn, plot), "这块地还没有解锁");
  Require(!turn.player.buildings.FindBy(&wire::Building::X, plot), ErrorMsg::当前位置已经有建筑);
}

void OnLandBuy(Call& call) {
  constexpr char kSoldOut[] = "这类地块已经卖完了";
  wire::Company& company = call.player.company;
  const bool byGold = call.request.Num != 0;
  // The count of plots bought gives the next one, so after 3 cash purchases it is kFirstCashPlot +
  // 3. Plots can't be skipped, and the count must rise with each purchase.
  const int next = byGold ? kFirstGoldPlot + company.LandGold : kFirstCashPlot + company.LandMoney;
  const auto row = TheWorld().plots.find(next);
  Require(row != TheWorld().plots.end(), kSoldOut);
  const wire::LandCfg& plot = row->second;
  if (byGold) {
    Require(plot.Gold > 0, kSoldOut);
    PayGold(call, plot.Gold);
    ++company.LandGold;
  } else {
    Require(plot.Money > 0, kSoldOut);
    Pay(call, plot.Money, {Topic::Other, "购买土地", Format("{0} 号地", plot.Id)});
    ++company.LandMoney;
  }
}

void OnBuildLandAdd(Call& call) {
  constexpr int kFirstLeasablePlot = 32;
  constexpr int kLastLeasablePlot = 55;
  constexpr std::int64_t kGoldPerDay = 100;
  Player& player = call.player;
  const int plot = call.Argument(0);
  const int days = call.Argument(1);
  wire::BuildLand* lease = player.leases.FindBy(&wire::BuildLand::X, plot);
  // A lease, wherever it was granted, may always be extended.
  const bool leasable = lease || (plot >= kFirstLeasablePlot && plot <= kLastLeasablePlot);
  Require(leasable && TheWorld().plots.contains(plot) && days > 0, ErrorMsg::参数错误);
  Require(!OwnsPlot(player.company, plot), "这块地已经是你的了");
  PayGold(call, days * kGoldPerDay);

  // Counts from the lease's end or from now, whichever is later: 5 days added to a lease with 2
  // left make 7, while an expired one starts today. Worked out in double so that the range test
  // sees the true sum.
  const double end = std::max<double>(lease ? lease->Htime : 0, call.now) + static_cast<double>(days) * kDay;
  Require(end <= std::numeric_limits<int>::max(), ErrorMsg::参数错误);
  if (!lease)
    lease =
        &player.leases.Add({.Id = player.NewId(), .Cid = player.company.Id, .X = plot, .Ltime = call.now});
  lease->Htime = ToInt(end);
}

void OnBuildLandDel(Call& call) {
  Player& player = call.player;
  const wire::BuildLand& lease = Existing(player.leases.Find(call.request.Num), ErrorMsg::参数错误);
  // On a plot that has been bought, the building may stay when the lease goes.
  Require(OwnsPlot(player.company, lease.X) || !player.buildings.FindBy(&wire::Building::X, lease.X),
          ErrorMsg::请先拆除建筑);
  player.leases.Remove(lease.Id);
}

}  // namespace game::server
