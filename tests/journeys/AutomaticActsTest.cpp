/*
 * Checks what the client does by itself as time passes, with no taps from the player. The fixture
 * starts the established company and idles once, so the first round of checks is over before a
 * test begins. Tests then skip the clock, let checks run in steps, and call Sync before reading
 * the results from the caches.
 */
#include "account/model/Company.h"
#include "city/model/Building.h"
#include "core/GameClient.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "shell/GT.h"
#include "support/JourneyTest.h"

namespace game {
namespace {

/// The established company, left to itself.
class AutomaticActsTest : public test::JourneyTest {
 protected:
  AutomaticActsTest() {
    UseBlankMainScene();
    StartAsEstablished();
    Idle();
  }

  /// Long enough for a check of every building.
  void Idle() {
    Step(10);
    Sync();
  }

  static Ref<Building> OnPlot(int plot) { return Building::GetBuildingByX(plot); }
};

TEST_F(AutomaticActsTest, FinishConstructionAndRefreshLongActsOneACheck) {
  constexpr int kOrchard = 0;
  constexpr int kUpgrade = 10;
  constexpr int kNewBuilding = 32;
  const Ref<Building> orchard = OnPlot(kOrchard);
  ASSERT_EQ(OnPlot(kUpgrade)->BAct(), BAct::Build);
  ASSERT_EQ(OnPlot(kNewBuilding)->BAct(), BAct::Build);

  // Moves to one second past the latest of the three moments, so all three buildings are due
  // together: if the latest is 5000 and the clock shows 1000, it skips 4001.
  Skip(std::max({OnPlot(kUpgrade)->Overtime, OnPlot(kNewBuilding)->Overtime, orchard->Checktime + 3700}) + 1 -
       GT::Seconds());
  // With several acts due at once, each of the 40 short steps may send one request at most.
  for (int check = 0; check < 40; ++check) {
    const auto sent = GM::Client->RequestsSent();
    Step(0.25F);
    EXPECT_LE(GM::Client->RequestsSent() - sent, 1U);
  }
  Sync();

  EXPECT_EQ(OnPlot(kUpgrade)->BAct(), BAct::None);
  EXPECT_EQ(OnPlot(kNewBuilding)->BAct(), BAct::None);
  int levels = 0;
  for (const Ref<Building>& b : Building::GetAll()) levels += b->Lv;
  EXPECT_EQ(Company::Self()->BuildLvAll, levels);
  EXPECT_EQ(OnPlot(kOrchard)->BAct(), BAct::Make);
  // Looks the plot up anew and compares it with the record taken at the start.
  EXPECT_GT(OnPlot(kOrchard)->Overnum, orchard->Overnum);
  EXPECT_EQ(CaughtFailureCount(), 0);
}

TEST_F(AutomaticActsTest, TheStorageCentreTradesEveryHalfHour) {
  // Goods that none of the company's working buildings makes, uses or sells.
  constexpr int kLacking = 42;
  constexpr int kSurplus = 73;
  const auto stock = [](int gid) { return Goods::GetInventoryQuantity(gid, 1); };
  const auto setTargets = [](float lacking, float surplus) {
    NeedGoodsItem buy(kLacking, lacking);
    buy.Price = buy.GCfg()->PriceMax();
    NeedGoodsItem sell(kSurplus, surplus);
    sell.IsBuy = false;
    sell.Price = sell.GCfg()->PriceMin();
    buy.Quality = 1;
    sell.Quality = 2;
    Building::GetByMod(Company::Cid, BuildMod::仓储中心)->SendNeeds({buy, sell});
  };

  // The second pass shows that trading repeats and is not a single event.
  for (int pass = 0; pass < 2; ++pass) {
    const std::int64_t lacking = stock(kLacking);
    const std::int64_t surplus = stock(kSurplus);
    setTargets(static_cast<float>(lacking + 40), static_cast<float>(surplus - 50));
    // With the ten seconds of Idle this makes 1,760 seconds, short of the 1,800 of half an hour,
    // so nothing may change yet. The 40 below and another Idle bring it to 1,810.
    Skip(1750);
    Idle();
    EXPECT_EQ(stock(kLacking), lacking);
    EXPECT_EQ(stock(kSurplus), surplus);

    Skip(40);
    Idle();
    EXPECT_EQ(stock(kLacking), lacking + 40);
    EXPECT_EQ(stock(kSurplus), surplus - 50);
  }
}

}  // namespace
}  // namespace game
