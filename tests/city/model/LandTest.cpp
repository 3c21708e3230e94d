/*
 * Checks which plots of land are open to a company, and how the time left on a lease is written.
 */
#include <gmock/gmock.h>

#include <limits>

#include "account/model/Company.h"
#include "city/model/BuildLand.h"
#include "city/model/LandCfg.h"
#include "support/Caches.h"

namespace game {
namespace {

constexpr int kNow = 90'000'001;

TEST(Land, OpensByLevelByPurchaseInSequenceOrByLease) {
  test::SetGameTime(kNow);
  Company::Cid = 1;
  // Plots 0 to 13 ask for levels 2 to 15, so level 5 opens plots 0 to 3. Later plots have level 0
  // and open in another way.
  for (int plot = 0; plot < 56; ++plot) test::Feed(wire::LandCfg{.Id = plot, .Lv = plot < 14 ? plot + 2 : 0});
  // LandGold 1 opens the one plot 14, and LandMoney 2 opens 25 and 26. Of the leases only plot 40
  // counts: 41 ends this very second, 42 belongs to another company, and 56 has no LandCfg.
  test::Feed(wire::Company{.Id = 1, .Lv = 5, .LandGold = 1, .LandMoney = 2},
             wire::BuildLand{.Id = 1, .Cid = 1, .X = 40, .Htime = kNow + 1},
             wire::BuildLand{.Id = 2, .Cid = 1, .X = 41, .Htime = kNow},
             wire::BuildLand{.Id = 3, .Cid = 2, .X = 42, .Htime = kNow + 1},
             wire::BuildLand{.Id = 4, .Cid = 1, .X = 56, .Htime = kNow + 1});

  std::vector<int> open;
  for (int plot = -1; plot <= 56; ++plot) {
    if (LandCfg::CheckIsOpen(plot, Company::Self())) open.push_back(plot);
  }
  EXPECT_THAT(open, testing::ElementsAre(0, 1, 2, 3, 14, 25, 26, 40));
  EXPECT_FALSE(LandCfg::CheckIsOpen(40, nullptr));
}

TEST(Land, ALeasesTimeStopsThreeDaysAfterItsEnd) {
  test::SetGameTime(kNow);
  // 300,000 seconds are almost three and a half days, yet the text stops at three. The smallest
  // int must not overflow when the time is subtracted from it.
  const std::pair<int, std::string> cases[] = {{kNow + 2700, "45分钟0秒"},
                                               {kNow - 3600, "-1小时0分钟"},
                                               {kNow - 300'000, "-3天0小时"},
                                               {std::numeric_limits<int>::min(), "-3天0小时"}};
  for (const auto& [end, text] : cases) EXPECT_EQ(BuildLand::New({.Htime = end})->HTimeStr(), text);
}

}  // namespace
}  // namespace game
