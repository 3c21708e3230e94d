/*
 * Turns an order for goods into stock over time. StartProduction checks the order, takes inputs
 * and wages at once and records cost and amount on the building. Each collection works out how
 * many units the elapsed time has finished and hands over those not yet delivered, to the
 * warehouse or straight to sale. When the order ends, the building goes idle or, if Goon is set,
 * starts the same order again. Cancelling undoes the part that was not delivered.
 */
#include "localserver/features/Production.h"

#include <algorithm>
#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"
#include "localserver/features/Buildings.h"
#include "localserver/features/Exchange.h"
#include "localserver/rules/Acts.h"
#include "localserver/rules/Rates.h"
#include "localserver/rules/Warehouse.h"

namespace game::server {
namespace {

// A three-star order uses two-star inputs; orders of zero and one star both use inputs of quality
// 0.
int InputQuality(int quality) { return std::max(quality - 1, 0); }

// Refuses before anything is spent. The type is tested first because the later checks work out
// rates for goods that the building must be able to make.
void CheckOrder(const Turn& turn, const wire::Building& building, const wire::MakeGoods& order) {
  constexpr float kLeastAbundance = 0.5F;
  const BuildingType& type = TypeOf(building);
  Require(type.Produces() && type.Handles(order.Gid), ErrorMsg::产品与建筑不匹配);
  const GoodsType& goods = GoodsOf(order.Gid);
  Require(order.Num > 0 && order.Quality >= 0, ErrorMsg::参数错误);
  // The first star needs no research, so that a new company has something to trade.
  Require(order.Quality <= std::max(ResearchStars(turn, goods), 1), ErrorMsg::产品不符合或者品质不达标);
  // Abundance needs a survey record, so it is evaluated for mines only.
  Require(type.kind() != Kind::Mine || Abundance(turn, building, goods) >= kLeastAbundance,
          "资源丰度过低,无法生产");

  // The client rounds its maximum to a whole batch.
  const double most =
      static_cast<double>(HourlyOutput(turn, building, goods)) * LongestOrder(turn.player.company) / kHour;
  // The margin accepts a client maximum that was rounded up. If the hours allow 95 units and the
  // batch is 10, an order for 100 passes.
  Require(static_cast<double>(order.Num) <= std::ceil(most) + goods.MakeUnit, ErrorMsg::任务超时);
}

// Adds the value made to the goods' study record, creating the record the first time.
void GainProficiency(const Turn& turn, int gid, double value) {
  Player& player = turn.player;
  wire::Study* study = player.research.FindBy(&wire::Study::Gid, gid);
  if (!study) study = &player.research.Add({.Id = player.NewId(), .Cid = player.company.Id, .Gid = gid});
  study->Pexp += ToLong(value);
}

/// Gives the units that were finished since the last collection.
std::int64_t Deliver(const Turn& turn, wire::Building& building) {
  // Checktime has to move first, because the amount made is measured from Starttime to Checktime.
  building.Checktime += UncollectedSeconds(turn, building);
  // Counts from the start of the order, so rounding down loses nothing. For 100 units in 3600
  // seconds, collecting at 1000 and 2000 seconds gives 27 and then 28 units (55 - 27). At Overtime
  // the result is exactly Allnum.
  const std::int64_t made =
      building.Allnum * (building.Checktime - building.Starttime) / (building.Overtime - building.Starttime);
  const std::int64_t units = made - std::exchange(building.Overnum, made);
  if (units == 0) return 0;

  const GoodsType& goods = GoodsOf(building.Gid);
  const Lot output{goods.Id, building.Quality, units, CostOfUnits(building, units)};
  // Automatic sale needs goods that the market takes and at least one star; other output goes to
  // the warehouse.
  if (building.AutoSell > 0 && goods.IsMarket != 0 && output.quality > 0) {
    SellAtReferencePrice(turn, output, building.Id);
  } else {
    Stock(turn, output);
  }
  const double value = goods.Price * static_cast<double>(units);
  GainProficiency(turn, goods.Id, value);
  Reward(turn, value);
  return units;
}

/// Ends the order and, in continuous operation, gives it again. Gives the reason when that fails.
std::string Finish(const Turn& turn, wire::Building& building) {
  // Copied now because MakeIdle clears these fields.
  const wire::MakeGoods order{building.Id, building.Gid, building.Allnum, building.Quality};
  const int goon = building.Goon;
  MakeIdle(building);
  if (goon == 0) return {};
  try {
    StartProduction(turn, building, order);
    // MakeIdle reset Goon and StartProduction does not set it, so it is restored here once the new
    // order has been accepted.
    building.Goon = goon;
    return {};
  } catch (const Refusal& refusal) {
    // The finished units are already delivered by now, so a refusal becomes part of the message
    // and the building stays idle.
    return Format(",连续生产已停止:{0}", refusal.what());
  }
}

}  // namespace

void StartProduction(const Turn& turn, wire::Building& building, const wire::MakeGoods& order) {
  CheckOrder(turn, building, order);
  const GoodsType& goods = GoodsOf(order.Gid);
  const float rate = HourlyOutput(turn, building, goods);
  const float seconds = std::ceil(static_cast<float>(order.Num) / rate * kHour);
  const int wages = CeilToInt(ProductionWages(turn, building, goods) * seconds / kHour);
  const std::vector<Lot> inputs = Needs(goods.recipe, order.Num, InputQuality(order.Quality));
  const std::vector<Lot> shortfall = Shortfall(turn, inputs, building.AutoBuy != 0);
  // Purchases and wages are tested as one sum before Consume, so that buying the inputs cannot use
  // up the cash needed for the wages.
  Require(PriceOf(shortfall) + wages <= turn.player.company.Money, ErrorMsg::现金不足);

  // The cost of the inputs stays on the building, from where CostOfUnits spreads it over the units
  // and CancelProduction returns it.
  building.Cost =
      Consume(turn, inputs, shortfall, {Topic::Exchange, "自动进货:" + NameOf(building), {}, building.Id});
  Pay(turn, wages, {Topic::Production, "生产" + goods.Name, ToJson(order), building.Id});
  Begin(turn, building, Act::Making, ToInt(seconds), kHour / rate);
  building.Gid = goods.Id;
  building.Quality = order.Quality;
  building.Allnum = order.Num;
  building.TaskWages = wages;
}

std::string CollectProduction(const Turn& turn, wire::Building& building) {
  const std::string& goods = GoodsOf(building.Gid).Name;
  const std::int64_t units = Deliver(turn, building);
  // The last unit is finished only when Checktime reaches Overtime, so an order that has just
  // ended does not leave here with nothing made.
  if (units == 0) return {};
  const std::string text =
      Format("{0} 产出 {1}x{2}", NameOf(building), goods, FormatNumber(static_cast<double>(units), 0));
  return HasEnded(turn, building) ? text + Finish(turn, building) : text;
}

void CancelProduction(const Turn& turn, wire::Building& building) {
  const GoodsType& goods = GoodsOf(building.Gid);
  // Measured from Overnum, which only a collection brings up to date.
  const std::int64_t left = building.Allnum - building.Overnum;
  const double share = static_cast<double>(left) / static_cast<double>(building.Allnum);
  std::vector<Lot> inputs = Needs(goods.recipe, left, InputQuality(building.Quality));
  const double listed = CostOf(inputs);
  for (Lot& lot : inputs) {
    // Scales the lots' listed costs so that together they carry the unused part of what was really
    // paid. If 900 was paid for 100 units and 40 are left, the returned lots share a cost of 360.
    // A recipe without inputs skips the loop, and with it the division.
    lot.cost *= building.Cost * share / listed;
    Stock(turn, lot);
  }
  const wire::MakeGoods rest{building.Id, goods.Id, left, building.Quality};
  // With wages of 200 and 40 of 100 units left, 40 is paid back.
  Book(turn, ToLong(building.TaskWages * share / 2),
       {Topic::Production, "取消生产" + goods.Name, ToJson(rest), building.Id});
  MakeIdle(building);
}

void OnBuildMakeGoods(Call& call) {
  Require(call.request.MakeGoods.has_value(), ErrorMsg::参数错误);
  const wire::MakeGoods& asked = *call.request.MakeGoods;
  wire::Building& building = call.OwnBuilding(asked.BuId);
  RequireReady(call, building);
  // StartProduction reads AutoBuy to decide whether missing inputs may be bought, so it is set
  // first.
  building.AutoBuy = call.request.Num != 0 ? 1 : 0;
  StartProduction(call, building, {asked.BuId, asked.Gid, asked.Num, asked.Quality});
  building.Goon = std::max(call.Argument(0), 0);
}

}  // namespace game::server
