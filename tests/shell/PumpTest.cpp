/*
 * Steps GM::Pump by hand and reads off the requests it sends for buildings to collect, for the
 * storage centre's trading and after deferred actions. The fixture fixes game time and fills the
 * caches with records; Check then sets the timer so that a single pump makes a single check. No
 * server replies here, so a building collected once, or a centre that had its turn, is held back
 * by the client itself.
 */
#include <gmock/gmock.h>

#include "account/model/Company.h"
#include "base/WallClock.h"
#include "city/model/Building.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "support/Caches.h"
#include "support/FakePlatform.h"
#include "support/core/LogCapture.h"

namespace game {
namespace {

using test::Feed;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kOwn = 1;
constexpr int kNow = 90'000'001;
constexpr int kFarm = 39;
constexpr int kStorageCentre = 56;
constexpr int kClosedPlot = 1;
constexpr float kFrame = 0.25F;

class PumpTest : public testing::Test {
 protected:
  PumpTest() {
    test::SetGameTime(kNow);
    Company::Cid = kOwn;
    Feed(wire::Company{.Id = kOwn}, wire::LandCfg{.Id = 0}, wire::LandCfg{.Id = kClosedPlot, .Lv = 9},
         wire::BuildConfig{.Id = kFarm}, wire::BuildConfig{.Id = kStorageCentre, .Mod = 15},
         wire::GoodsConfig{.Id = 2, .Name = "苹果"});
  }

  /// An act that has `left` seconds to go, last collected `uncollected` seconds ago.
  static wire::Building Acting(int id, BAct act, int left, int uncollected = 500, float speed = 100) {
    // Overtime is the moment the act ends, so a negative `left` means that it has ended already.
    return {.Id = id,
            .Cid = kOwn,
            .Bid = kFarm,
            .Act = static_cast<int>(act),
            .Overtime = kNow + left,
            .Checktime = kNow - uncollected,
            .Speed = speed};
  }

  static void FeedStorageCentre(int left, std::string lines) {
    // Counted from the current game time and not from kNow, so a centre fed after the clock has
    // moved still has `left` seconds.
    Feed(
        wire::Building{
            .Id = 99, .Cid = kOwn, .Bid = kStorageCentre, .Act = 7, .Overtime = GT::Seconds() + left},
        wire::BuildExtend{.Id = 99, .Info = std::move(lines)});
  }

  static wire::Msg Collect(int id) { return {.Cmd = Cmd::BuildAct, .Num = id}; }

  /// The requests of one check.
  std::vector<Msg> Check() {
    // Puts the timer where the next frame sets off a check, which skips the wait of 100 seconds at
    // the start.
    gm.CheckBuildActTime = kFrame;
    gm.Pump(kFrame);
    return tap.TakeRequests();
  }

  test::FakePlatform platform;
  test::LogCapture log;
  test::Wiretap tap;
  // Declared last and so destroyed first, while the platform, the log and the wiretap still exist.
  GM gm;
};

TEST_F(PumpTest, ChecksStartAfter100SecondsAndThenComeEveryQuarterSecond) {
  Feed(Acting(1, BAct::Make, -1), Acting(2, BAct::Make, -1));
  // 401 frames make 100.25 seconds without a request.
  for (int frame = 0; frame < 401; ++frame) gm.Pump(kFrame);
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
  gm.Pump(kFrame);
  gm.Pump(kFrame);
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(Collect(1)));
  gm.Pump(kFrame);
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(Collect(2)));
}

TEST_F(PumpTest, CollectsOneBuildingACheckEndedActsFirst) {
  using enum BAct;
  // Buildings 20 to 26 each miss one condition for an ended act: the owner, an open plot, long
  // enough since the last collection (100 seconds, not 500), an end that has passed (0 to go is
  // not enough) or, for the last three, the kind of act.
  wire::Building foreign = Acting(20, Make, -1);
  foreign.Cid = kOwn + 1;
  wire::Building locked = Acting(21, Make, -1);
  locked.X = kClosedPlot;
  Feed(foreign, locked, Acting(22, Make, -1, 100), Acting(23, Make, 0), Acting(24, Sell, -1),
       Acting(25, Buff, -1), Acting(26, Food, -1));
  // Building 10 below is collected while it still runs. 30 has one second less to go and 31 one
  // second less since its last collection, 32 and 33 are other kinds of act, and 34 has a speed of
  // 3700 instead of 100.
  Feed(Acting(30, Make, 700, 3701), Acting(31, Make, 701, 3700), Acting(32, Port, 701, 3701),
       Acting(33, Build, 701, 3701), Acting(34, Make, 701, 3701, 3700));
  Feed(Acting(10, SellNew, 701, 3701));
  Feed(Acting(5, Port, -1), Acting(4, Apartment, -1), Acting(3, SellNew, -1), Acting(2, Make, -1),
       Acting(1, Build, -1));

  // Building 10 was fed before the ended ones, yet its turn comes after theirs.
  for (const int id : {5, 4, 3, 2, 1, 10}) EXPECT_THAT(Check(), ElementsAre(Collect(id)));
  EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(PumpTest, TheStorageCentreBuysBeforeAndSellsAfterTheCollecting) {
  FeedStorageCentre(9999, "0,2,1,100,3.5\n1,3,0,20,2\n0,4,2,100,7\n1,5,0,20,1\n");
  Feed(wire::Goods{.Id = 1, .Gid = 2, .Quality = 3, .Num = 60}, wire::Goods{.Id = 2, .Gid = 2, .Num = 500},
       wire::Goods{.Id = 3, .Gid = 3, .Num = 25}, wire::Goods{.Id = 4, .Gid = 4, .Quality = 2, .Num = 150},
       wire::Goods{.Id = 5, .Gid = 5, .Num = 20}, Acting(1, BAct::Make, -1, 99'999, 9000));
  const wire::Msg buy{.Cmd = Cmd::BuyMarket,
                      .MarketMsg = MarketMsg{.Gid = 2, .Num = 40, .Quality = 1, .Price = 3.5F}};
  const auto sales = ElementsAre(
      wire::Msg{.Cmd = Cmd::SellMarket, .MarketMsg = MarketMsg{.Gid = 3, .Num = 5, .Price = 2, .Id = 3}},
      wire::Msg{.Cmd = Cmd::SellMarket,
                .MarketMsg = MarketMsg{.Gid = 4, .Num = 50, .Quality = 2, .Price = 7, .Id = 4}});

  // One turn spreads over three checks: buying, then collecting, then selling.
  EXPECT_THAT(Check(), ElementsAre(buy));
  EXPECT_THAT(Check(), ElementsAre(Collect(1)));
  EXPECT_THAT(Check(), sales);
  EXPECT_THAT(log.Lines(), ElementsAre("[苹果]自动买入:40", "3尝试自动卖出:5", "4尝试自动卖出:50"));

  WallClock::Advance(1800);
  EXPECT_THAT(Check(), IsEmpty());
  // The next turn needs more than 1800 seconds. No reply has changed the stock, so the same trades
  // follow.
  WallClock::Advance(1);
  EXPECT_THAT(Check(), ElementsAre(buy));
  EXPECT_THAT(Check(), sales);
}

TEST_F(PumpTest, AnUnpaidStorageCentreLosesItsTurn) {
  FeedStorageCentre(0, "0,2,1,100,3.5");
  EXPECT_THAT(Check(), IsEmpty());
  // A centre that is paid for afterwards does not get the lost turn back; it waits for the next
  // one.
  FeedStorageCentre(9999, "0,2,1,100,3.5");
  EXPECT_THAT(Check(), IsEmpty());
  WallClock::Advance(1801);
  EXPECT_EQ(Check().size(), 1U);
}

TEST_F(PumpTest, RunsOneDeferredActionAFrameOnceThereIsACompanyWhateverFails) {
  std::vector<int> ran;
  GM::ActionOnLoadData({kStatic, [&ran] { ran.push_back(1); }});
  GM::ActionOnLoadData({kStatic, [] { throw Failure("broken action"); }});
  GM::ActionOnLoadData({kStatic, [&ran] { ran.push_back(2); }});
  Company::Cid = 0;
  gm.Pump(kFrame);
  EXPECT_THAT(ran, IsEmpty());

  Company::Cid = kOwn;
  FeedStorageCentre(9999, "0,404,1,100,3.5");  // Goods that are not in the catalogue.
  Feed(Acting(1, BAct::Make, -1));
  // The unknown goods make the centre's turn fail, and this check collects nothing. The next one
  // collects although its deferred action throws.
  EXPECT_THAT(Check(), IsEmpty());
  EXPECT_THAT(ran, ElementsAre(1));
  EXPECT_THAT(Check(), ElementsAre(Collect(1)));
  EXPECT_THAT(Check(), IsEmpty());
  EXPECT_THAT(ran, ElementsAre(1, 2));
  // One failure came from the centre and one from the broken action.
  EXPECT_EQ(CaughtFailureCount(), 2);
}

TEST_F(PumpTest, AutomaticSupplyIsASettingForEachBuildingAndGoods) {
  GM::SetAutoBuy(7, 3, true);
  EXPECT_EQ(platform.settings->GetInt("IsAutoBuy7_3"), 1);
  EXPECT_TRUE(GM::IsAutoBuy(7, 3));
  // The key keeps the order of the two numbers, so the swapped pair is another setting.
  EXPECT_FALSE(GM::IsAutoBuy(3, 7));
  GM::SetAutoBuy(7, 3, false);
  EXPECT_FALSE(GM::IsAutoBuy(7, 3));
}

}  // namespace
}  // namespace game
