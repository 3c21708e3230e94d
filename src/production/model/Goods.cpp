/*
 * Counts, averages, costs and picks the stacks of goods in the cached table, and sends messages to
 * lock, revalue or sell them. The stock calculations share one list of unlocked stacks sorted by
 * quality, and its direction decides which units are meant: the best for the average, the worst
 * for the cost, the caller's choice for taking. Taking fills a list with copies and leaves the
 * stock as it is. Revaluing and contracts check a limit first and show a message instead of
 * sending when it is not met.
 */
#include "production/model/Goods.h"

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "production/model/GoodsConfig.h"
#include "shell/GM.h"
#include "trade/model/Trade.h"

namespace game {
namespace {

constexpr int kContractLevel = 30;
// Bounds for a player's own valuation, as shares of the base price. A base of 10 allows 5 to 15,
// both included.
constexpr float kLowestCostShare = 0.5f;
constexpr float kHighestCostShare = 1.5f;

enum class Order { WorstFirst, BestFirst };

std::vector<Ref<Goods>> FreeStacks(int gid, Order order) {
  auto stacks = Goods::Where([gid](const Goods& stack) { return stack.Gid == gid && stack.IsLock == 0; });
  const auto quality = [](const Ref<Goods>& stack) { return stack->Quality; };
  if (order == Order::BestFirst) {
    SortByDescending(stacks, quality);
  } else {
    SortBy(stacks, quality);
  }
  return stacks;
}

/// Only whole units leave a stack, but a fraction of one is paid for.
Goods PartOf(const Goods& stack, float amount) {
  Goods part = stack;
  part.Num = ToInt(amount);
  // The cost follows the exact amount and not the whole units: 2.5 out of 10 units that cost 50
  // are charged 12.5. An empty stack costs 0, which also avoids dividing by zero.
  part.Cost = stack.Num == 0 ? 0 : stack.Cost * (amount / static_cast<float>(stack.Num));
  return part;
}

bool TryTake(NeedGoodsItem& need, Order order, std::vector<Goods>& taken) {
  for (const auto& stack : FreeStacks(need.Gid, order)) {
    // Decided before the subtraction, because a fraction that PartOf drops stays in `need.Num`,
    // and a test afterwards would take a met need for an unmet one.
    const bool isEnough = need.Num <= static_cast<float>(stack->Num);
    // For a need of 12 and stacks of 5 and 10, the first is copied whole and the second gives the
    // remaining 7.
    taken.push_back(isEnough ? PartOf(*stack, need.Num) : *stack);
    need.Num -= static_cast<float>(taken.back().Num);
    if (isEnough) return true;
  }
  return false;
}

MarketMsg SaleOf(const Goods& stack, float price, int sellNum) {
  return {.Gid = stack.Gid, .Num = sellNum, .Quality = stack.Quality, .Price = price, .Id = stack.Id};
}

}  // namespace

std::vector<Ref<Goods>> Goods::ListByCid(int cid) {
  return Where([cid](const Goods& stack) { return stack.Cid == cid; });
}

Ref<Goods> Goods::GetByGidQuality(int gid, int quality) {
  return Find([=](const Goods& stack) { return stack.Gid == gid && stack.Quality == quality; });
}

std::int64_t Goods::GetInventoryQuantity(int gid, int quality) {
  std::int64_t units = 0;
  for (const auto& stack : FreeStacks(gid, Order::BestFirst)) {
    if (stack->Quality >= quality) units = CheckedAdd(units, stack->Num);
  }
  return units;
}

float Goods::GetQuantityInventory(int gid, std::int64_t needNum) {
  double stars = 0;
  std::int64_t count = 0;
  for (const auto& stack : FreeStacks(gid, Order::BestFirst)) {
    // Once the need is met, further stacks add 0 units. With 4 units of quality 5 and 10 of
    // quality 2, a need of 6 takes 4 and 2, and the average is 24 / 6 = 4.
    const auto units =
        needNum == kAllStock ? stack->Num : std::min(stack->Num, CheckedSubtract(needNum, count));
    stars += static_cast<double>(units) * stack->Quality;
    count = CheckedAdd(count, units);
  }
  return count == 0 ? 0 : static_cast<float>(stars) / static_cast<float>(count);
}

double Goods::GetCostInventory(int gid, std::int64_t num) {
  double cost = 0;
  for (const auto& stack : FreeStacks(gid, Order::WorstFirst)) {
    // Stacks of 10 units for 50 and 20 units for 200 make 15 units cost 50 + 200 / 20 * 5 = 100.
    // With `num` at 0 or more, a stack that passes this test holds at least one unit, so the
    // division has no zero. Asking for more than the free stock gives the cost of all of it.
    if (num < stack->Num)
      return cost + stack->Cost / static_cast<double>(stack->Num) * static_cast<double>(num);
    cost += stack->Cost;
    num = CheckedSubtract(num, stack->Num);
  }
  return cost;
}

bool Goods::TryTakes(std::vector<NeedGoodsItem>& needs, std::vector<Goods>& takeGoods,
                     bool qualityDescending) {
  takeGoods.clear();
  bool allMet = true;
  for (auto& need : needs) {
    // The loop goes on after a failure, so that every need is reduced by what the stock can give.
    if (!TryTake(need, qualityDescending ? Order::BestFirst : Order::WorstFirst, takeGoods)) allMet = false;
  }
  return allMet;
}

Ref<GoodsConfig> Goods::Config() const { return GoodsConfig::Get(Gid); }

Ref<Trade> Goods::Trade() const { return Trade::Get(Gid); }

std::string Goods::Name() const { return Config()->Name; }

Sprite Goods::Sprite() const { return GoodsConfig::LoadSprite(Gid); }

void Goods::SendLock(const Action<>&) const { GM::SendMsg(Cmd::GoodsModify, Id); }

void Goods::SendUnitCost(float unitCost) const {
  const float lowest = Config()->PriceBase * kLowestCostShare;
  const float highest = Config()->PriceBase * kHighestCostShare;
  // Put as a test for being inside, so that a cost that is not a number fails it and is refused
  // too.
  const bool isInBand = unitCost >= lowest && unitCost <= highest;
  if (!isInBand) {
    GM::ShowMsgInfo(Format("价值偏差太大,无法修改\n参考范围[{0},{1}]", lowest, highest));
    return;
  }
  GM::SendMsg(Cmd::GoodsModify, {.Num = Id, .Floats = {unitCost}});
}

void Goods::SendSellMarket(float price, int sellNum, const ReplyHandler& act) const {
  GM::SendMsg(Cmd::SellMarket, {.MarketMsg = SaleOf(*this, price, sellNum)}, act);
}

void Goods::SendSellContract(int cid, float price, int sellNum, const ReplyHandler& act) const {
  // Level 30 itself is enough. On a refusal `act` is not called, so a caller must not wait for it.
  if (Company::Self()->Lv < kContractLevel) {
    GM::ShowMsgBox(Format("等级不足{0}级,无法使用合同功能", kContractLevel) +
                   "\n\n请注意不要控制多个账户做利益输送\n这会导致封号");
    return;
  }
  GM::SendMsg(Cmd::ContractSend, {.Num = cid, .MarketMsg = SaleOf(*this, price, sellNum)}, act);
}

}  // namespace game
