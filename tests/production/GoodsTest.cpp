/*
 * Checks how goods in stock are counted, averaged, priced and taken for an order, and which
 * requests a stack may send. FillWarehouse puts the same stacks into the cache for the
 * calculations, and TryTakes then hands out copies with their share of the cost while lowering the
 * needs it was given. The request tests also need a UI, because some refusals are shown on screen.
 */
#include <gmock/gmock.h>

#include "account/model/Company.h"
#include "base/Failure.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "support/Caches.h"
#include "support/UiTest.h"
#include "support/core/LogCapture.h"

namespace game {
namespace {

using test::Feed;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kApple = 2;

/// Ten units each of one and three stars, with a locked stack and another goods that must never count.
void FillWarehouse() {
  // The better stack has the lower id, so taking by id and taking by lowest quality give different
  // results.
  Feed(wire::Goods{.Id = 1, .Gid = kApple, .Quality = 3, .Num = 10, .Cost = 300},
       wire::Goods{.Id = 2, .Gid = kApple, .Quality = 5, .Num = 99, .Cost = 999, .IsLock = 1},
       wire::Goods{.Id = 3, .Gid = kApple, .Quality = 1, .Num = 10, .Cost = 100},
       wire::Goods{.Id = 4, .Gid = 3, .Quality = 2, .Num = 7, .Cost = 7});
}

using Take = std::tuple<int, std::int64_t, double>;

std::vector<Take> IdsUnitsAndCosts(const std::vector<Goods>& stacks) {
  std::vector<Take> takes;
  for (const auto& stack : stacks) takes.emplace_back(stack.Id, stack.Num, stack.Cost);
  return takes;
}

TEST(Goods, CountsAveragesAndCostsOnlyFreeStock) {
  FillWarehouse();
  EXPECT_EQ(Goods::GetInventoryQuantity(kApple, 0), 20);
  // The second argument is the fewest stars that count, so only the three-star stack is left.
  EXPECT_EQ(Goods::GetInventoryQuantity(kApple, 2), 10);
  // Looks for exactly this quality and finds locked stacks too, unlike the counts above.
  EXPECT_EQ(Goods::GetByGidQuality(kApple, 5)->Id, 2);
  EXPECT_FALSE(Goods::GetByGidQuality(kApple, 2));

  // Averages the stars with the best units first: 15 units are 10 x 3 + 5 x 1 = 35, divided by 15.
  // A negative number, or more than is held, averages all 20 units: 40 / 20 = 2.
  for (const auto& [units, quality] :
       {std::pair{-1, 2.0f}, {0, 0.0f}, {10, 3.0f}, {15, 35.0f / 15}, {50, 2.0f}}) {
    EXPECT_EQ(Goods::GetQuantityInventory(kApple, units), quality) << units;
  }
  // Costs run the other way, lowest quality first: 12 units are 10 for 100 and 2 at 30 each, 160
  // together. Beyond the stock the cost stops at 400.
  for (const auto& [units, cost] : {std::pair{0, 0}, {10, 100}, {12, 160}, {25, 400}}) {
    EXPECT_EQ(Goods::GetCostInventory(kApple, units), cost) << units;
  }
}

TEST(Goods, TakesCopiesInQualityOrderAndLeavesWhatIsLacking) {
  FillWarehouse();
  // A need of 2.5 takes two whole units but bears the cost of 2.5, 25, and half a unit left over
  // still counts as met. A need of 0 still gives an entry of zero units, naming the stack it would
  // come from. Of 23 only 20 are there, so 3 stay open.
  const struct {
    float need;
    bool bestFirst;
    bool met;
    float left;
    std::vector<Take> takes;
  } cases[] = {
      {2.5f, false, true, 0.5f, {{3, 2, 25}}},
      {0, true, true, 0, {{1, 0, 0}}},
      {10, true, true, 0, {{1, 10, 300}}},
      {15, true, true, 0, {{1, 10, 300}, {3, 5, 50}}},
      {23, false, false, 3, {{3, 10, 100}, {1, 10, 300}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.need);
    std::vector needs{NeedGoodsItem(kApple, c.need)};
    std::vector<Goods> taken;
    EXPECT_EQ(Goods::TryTakes(needs, taken, c.bestFirst), c.met);
    EXPECT_EQ(needs.front().Num, c.left);
    EXPECT_EQ(IdsUnitsAndCosts(taken), c.takes);
  }
}

TEST(Goods, EveryNeedSeesTheWholeStockEvenAfterAnUnmetOne) {
  FillWarehouse();
  // Goods 77 is not in stock, so even a need of 0 is unmet, yet the rest is still worked out. Both
  // needs for goods 3 get the same 7 units, since taking copies does not reduce the stock.
  std::vector<NeedGoodsItem> needs{{77, 0}, {3, 7}, {3, 7}};
  std::vector<Goods> taken;
  EXPECT_FALSE(Goods::TryTakes(needs, taken, true));
  EXPECT_THAT(IdsUnitsAndCosts(taken), ElementsAre(FieldsAre(4, 7, 7), FieldsAre(4, 7, 7)));
}

TEST(Goods, BadStacksFailOrCostNothing) {
  constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
  // Two stacks of the largest 64-bit number overflow when added up, which must fail and not wrap
  // to a negative stock. The third has a cost but no units, so there is no unit cost to divide out
  // and it counts as 0.
  Feed(wire::Goods{.Id = 1, .Gid = 1, .Num = kHuge}, wire::Goods{.Id = 2, .Gid = 1, .Num = kHuge},
       wire::Goods{.Id = 3, .Gid = 2, .Num = 0, .Cost = 5});
  EXPECT_THROW(Goods::GetInventoryQuantity(1, 0), Failure);
  // No configuration row was fed for goods 1, so it has no name to give.
  EXPECT_THROW(Goods::Get(1)->Name(), Failure);

  std::vector<NeedGoodsItem> needs{{2, 0}};
  std::vector<Goods> taken;
  EXPECT_TRUE(Goods::TryTakes(needs, taken, true));
  EXPECT_EQ(taken.at(0).Cost, 0);
  needs = {{1, 1e12f}};
  EXPECT_THROW(Goods::TryTakes(needs, taken, true), Failure);
}

using GoodsRequests = test::UiTest;

TEST_F(GoodsRequests, ReachTheWireOnlyWithinTheCostBandAndFromLevel30) {
  test::Wiretap tap;
  Company::Cid = 1;
  // A base price of 5 allows costs from half to one and a half times that, 2.5 to 7.5. Level 29 is
  // one short of what contracts need.
  Feed(wire::Company{.Id = 1, .Lv = 29}, wire::GoodsConfig{.Id = kApple, .PriceBase = 5});
  const auto stack = Goods::New({.Id = 8, .Gid = kApple, .Quality = 3});
  const MarketMsg sale{.Gid = kApple, .Num = 40, .Quality = 3, .Price = 1.5f, .Id = 8};

  test::LogCapture log;
  // Just below the band, just above it, and NAN, which makes every comparison false and so would
  // slip through a check that only looks for values outside the band.
  for (const float cost : {2.49f, 7.51f, NAN}) stack->SendUnitCost(cost);
  stack->SendSellContract(6, 1.5f, 40);
  EXPECT_TRUE(tap.TakeRequests().empty());
  EXPECT_TRUE(log.Has("价值偏差太大,无法修改\n参考范围[2.5,7.5]"));
  Settle();
  EXPECT_TRUE(Shows("等级不足30级,无法使用合同功能"));

  Company::Self()->Lv = 30;
  stack->SendLock();
  // The upper edge itself is allowed.
  stack->SendUnitCost(7.5f);
  stack->SendSellMarket(1.5f, 40);
  stack->SendSellContract(6, 1.5f, 40);
  // Locking and changing the cost use the same command and differ only in Floats. The contract
  // carries the same sale as the market, with the first argument, 6, in Num.
  EXPECT_THAT(tap.TakeRequests(),
              ElementsAre(wire::Msg{.Cmd = Cmd::GoodsModify, .Num = 8},
                          wire::Msg{.Cmd = Cmd::GoodsModify, .Num = 8, .Floats = {7.5f}},
                          wire::Msg{.Cmd = Cmd::SellMarket, .MarketMsg = sale},
                          wire::Msg{.Cmd = Cmd::ContractSend, .Num = 6, .MarketMsg = sale}));
}

}  // namespace
}  // namespace game
