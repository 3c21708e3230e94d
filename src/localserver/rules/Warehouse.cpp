/*
 * Moves goods in and out of a player's stacks and prices whatever is lacking. Needs turns a recipe
 * into lots, Shortfall measures them against the unlocked stacks, and Consume pays for the gap and
 * draws the rest from stock. Cost travels with the units as a total, so a stack's cost per unit is
 * Cost divided by Num. Consume does not measure the gap again: its shortfall must come from the
 * same needs and from stacks that have not changed since.
 */
#include "localserver/rules/Warehouse.h"

#include <algorithm>
#include <cmath>

#include "base/Checked.h"
#include "base/Strings.h"

namespace game::server {
namespace {

// The pointers lead into the player's own table, a list, so removing one stack leaves the pointers
// to the others valid. Take depends on that.
std::vector<wire::Goods*> StacksFor(const Turn& turn, const Lot& need) {
  std::vector<wire::Goods*> stacks;
  for (wire::Goods& stack : turn.player.stacks) {
    if (stack.Gid == need.gid && stack.Quality >= need.quality && stack.IsLock == 0) stacks.push_back(&stack);
  }
  return stacks;
}

}  // namespace

void Stock(const Turn& turn, const Lot& lot) {
  if (lot.units <= 0) return;
  Player& player = turn.player;
  for (wire::Goods& stack : player.stacks) {
    if (stack.Gid != lot.gid || stack.Quality != lot.quality) continue;
    // Adding both totals blends the cost: 10 units for 50 joined by 10 for 70 become 20 for 120,
    // or 6 each.
    stack.Num += lot.units;
    stack.Cost += lot.cost;
    return;
  }
  player.stacks.Add({.Id = player.NewId(),
                     .Cid = player.company.Id,
                     .Gid = lot.gid,
                     .Quality = lot.quality,
                     .Num = lot.units,
                     .Cost = lot.cost});
}

Lot TakeFrom(const Turn& turn, wire::Goods& stack, std::int64_t units) {
  // Worked out before Num shrinks: 4 units of a stack of 10 that cost 50 carry off 20 and leave 6
  // units at 30. The stack must not be empty, as Num divides.
  const Lot lot{stack.Gid, stack.Quality, units,
                stack.Cost * static_cast<double>(units) / static_cast<double>(stack.Num)};
  stack.Num -= units;
  stack.Cost -= lot.cost;
  // After this `stack` may refer to a removed record, so callers must not touch it again.
  if (stack.Num == 0) turn.player.stacks.Remove(stack.Id);
  return lot;
}

std::vector<Lot> Take(const Turn& turn, const Lot& need, Pick pick) {
  std::vector<wire::Goods*> stacks = StacksFor(turn, need);
  // Both orders go by quality, not by cost: CheapestFirst spends the lowest quality that still
  // satisfies the need.
  SortBy(stacks, [pick](const wire::Goods* stack) {
    return pick == Pick::BestFirst ? -stack->Quality : stack->Quality;
  });
  std::vector<Lot> lots;
  for (wire::Goods* stack : stacks) {
    // Falls to 0 once the need is met, which skips the remaining stacks.
    const std::int64_t units = std::min(need.units - UnitsIn(lots), stack->Num);
    if (units > 0) lots.push_back(TakeFrom(turn, *stack, units));
  }
  return lots;
}

std::int64_t UnitsIn(const std::vector<Lot>& lots) {
  std::int64_t units = 0;
  for (const Lot& lot : lots) units += lot.units;
  return units;
}

double CostOf(const std::vector<Lot>& lots) {
  double cost = 0;
  for (const Lot& lot : lots) cost += lot.cost;
  return cost;
}

std::vector<Lot> Needs(const std::vector<Ingredient>& recipe, std::int64_t times, int quality) {
  std::vector<Lot> needs;
  for (const Ingredient& part : recipe) {
    // Rounded up once for the whole run, not for each time: an amount of 3 with divisor 2, taken 5
    // times, is 7.5 and so 8 units, where rounding each time would give 10.
    const float units = part.amount * static_cast<float>(times) / part.divisor;
    needs.push_back(Supplied(part.gid, quality, ToLong(std::ceil(units))));
  }
  return needs;
}

Lot Supplied(int gid, int quality, std::int64_t units) {
  // Dearer than the starred orders of the book, so that buying by hand pays.
  constexpr int kTicksPerStar = 3;
  const GoodsType& goods = GoodsOf(gid);
  // With a Price of 10 and a tick of 1, quality 2 costs 10 + 1 * 3 * 2 = 16 a unit.
  const double price = goods.Price + static_cast<double>(goods.tick) * kTicksPerStar * quality;
  return {gid, quality, units, price * static_cast<double>(units)};
}

std::vector<Lot> Shortfall(const Turn& turn, const std::vector<Lot>& needs, bool mayBuy) {
  std::vector<Lot> shortfall;
  for (const Lot& need : needs) {
    std::int64_t lacking = need.units;
    for (const wire::Goods* stack : StacksFor(turn, need)) lacking -= stack->Num;
    if (lacking <= 0) continue;
    Require(mayBuy && GoodsOf(need.gid).IsMarket != 0, ErrorMsg::物品不足);
    shortfall.push_back(Supplied(need.gid, need.quality, lacking));
  }
  return shortfall;
}

// The sum is rounded, not each lot: two lots at 1.25 come to 2.5 and are charged as 3.
std::int64_t PriceOf(const std::vector<Lot>& lots) { return ToLong(std::ceil(CostOf(lots))); }

double Consume(const Turn& turn, const std::vector<Lot>& needs, const std::vector<Lot>& shortfall,
               Entry entry) {
  entry.details = DescribeLots(shortfall);
  Pay(turn, PriceOf(shortfall), entry);
  double cost = CostOf(shortfall);
  // Bought units never enter the stacks. For a need of 10 with 7 in stock, Take yields those 7 and
  // the shortfall's cost already covers the other 3.
  for (const Lot& need : needs) cost += CostOf(Take(turn, need, Pick::CheapestFirst));
  return cost;
}

std::string DescribeLots(const std::vector<Lot>& lots) {
  std::vector<std::string> lines;
  lines.reserve(lots.size());
  for (const Lot& lot : lots) {
    lines.push_back(
        ToJson(wire::MarketMsg{.Gid = lot.gid, .Num = lot.units, .Quality = lot.quality, .Money = lot.cost}));
  }
  return Join(lines, "\n");
}

}  // namespace game::server
