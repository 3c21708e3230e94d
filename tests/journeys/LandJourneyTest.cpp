/*
 * Deals in land by taps on the map and in the plot window: buying for gold and for cash, leasing,
 * giving a lease up and being refused. The results are read from the client's records after the
 * server's answer, and the purse also from the main screen's header. The plots and sums rest on
 * what the established company owns at the start, and within a test each step builds on the purse
 * that the steps before it left.
 */
#include "account/model/Company.h"
#include "base/Format.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/land/BuildLandPanel.h"
#include "shell/GT.h"
#include "shell/MainScene.h"
#include "support/Caches.h"
#include "support/JourneyTest.h"
#include "support/MapDriver.h"

namespace game {
namespace {

// The established company has bought gold plots up to 22 and cash plots up to 32, and holds 4,800 gold and
// ¥24,000,000.
constexpr int kNextGoldPlot = 23;
constexpr int kNextCashPlot = 33;
constexpr int kLeasable = 45;

class LandJourney : public test::EstablishedTest {
 protected:
  LandJourney() { AwaitToasts(); }

  static const TopInfo& Header() { return dynamic_cast<MainScene&>(*GameScene::Current()).topInfo; }
  // Needs a tap on a plot to have opened the window before; the pointer is not checked.
  static BuildLandGaikuangPage& Page() { return UIPanel::Existing<BuildLandPanel>()->gaikuang; }
  static bool PlotWindowIsOnTop() { return UIPanel::Top() == UIPanel::Existing<BuildLandPanel>(); }
  static bool IsOpen(int plot) { return LandCfg::CheckIsOpen(plot, Company::Self()); }

  /// Taps the button and lets the answer arrive.
  void Do(const ui::Node& button) {
    Tap(button);
    Sync();
    Settle();
  }

  /// Confirms a box, and expects the plot window under it, as it was.
  void ConfirmBox(const std::string& text) {
    // The plot's number is noted while the box is still open, so that a box which changed the
    // offer underneath would be noticed. The plot window is closed at the end, and the next tap
    // starts from the map.
    EXPECT_TRUE(Shows(text)) << text;
    const std::string offer = Page().地块编号.Get();
    TapText("确定");
    Settle();
    EXPECT_TRUE(PlotWindowIsOnTop()) << text;
    EXPECT_EQ(Page().地块编号.Get(), offer);
    UIPanel::ClosePanel();
    Settle();
  }

  // The header is compared with the expected sums and not with the record, so a header that was
  // not redrawn fails even when the record is right.
  void ExpectPurse(int gold, std::int64_t money) {
    EXPECT_EQ(Company::Self()->Gold, gold);
    EXPECT_EQ(Company::Self()->Money, money);
    EXPECT_EQ(Header()._金币.Get(), GT::FNum(gold));
    EXPECT_EQ(Header()._money.Get(), GT::FMoneyL(static_cast<double>(money)));
  }
};

TEST_F(LandJourney, BuysAPlotForGoldAndOneForCashLeasesOneAndGivesItUp) {
  const int gold = Company::Self()->Gold;
  const std::int64_t money = Company::Self()->Money;

  test::TapPlot(*this, kNextGoldPlot);
  EXPECT_EQ(Page().买地价格.Get(), "3000 金币");
  Do(Page().买地);
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_TRUE(IsOpen(kNextGoldPlot));
  ExpectPurse(gold - 3000, money);

  // A tap on any cash plot offers the next one.
  test::TapPlot(*this, 38);
  // Plot 38 was tapped, but the company owns cash plots up to 32, so the window offers 33.
  EXPECT_EQ(Page().地块编号.Get(), "33 号地");
  EXPECT_EQ(Page().买地价格.Get(), "¥13,000,000");
  Do(Page().买地);
  EXPECT_TRUE(IsOpen(kNextCashPlot));
  ExpectPurse(gold - 3000, money - 13'000'000);

  test::TapPlot(*this, kLeasable);
  Type(Page().输入框.inputField, "4");
  Do(Page().租地);
  ASSERT_TRUE(BuildLand::GetByX(kLeasable));
  // The lease runs from the server's answer, so a few seconds may have passed by the time it is
  // read here.
  EXPECT_NEAR(BuildLand::GetByX(kLeasable)->Htime - GT::Seconds(), 4 * kSecondsPerDay, 5);
  EXPECT_TRUE(IsOpen(kLeasable));
  // The four days cost 400 gold, 100 a day, on top of the 3,000 for the plot.
  ExpectPurse(gold - 3400, money - 13'000'000);

  test::TapPlot(*this, kLeasable);
  TapText("土地管理");
  Settle();
  EXPECT_EQ(Page().当前租约.Get(), BuildLand::GetByX(kLeasable)->HTimeStr());
  EXPECT_TRUE(Page().退租.IsActiveSelf());
  Do(Page().退租);
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_FALSE(BuildLand::GetByX(kLeasable));
  EXPECT_FALSE(IsOpen(kLeasable));
  // Giving the lease up pays nothing back: the purse is the same as after leasing.
  ExpectPurse(gold - 3400, money - 13'000'000);
}

TEST_F(LandJourney, RefusalsShowTheirTextAndChangeNothing) {
  test::TapPlot(*this, kLeasable);
  // Fifty days at 100 gold make 5,000, more than the 4,800 held. No answer is awaited after the
  // tap, so this refusal is the client's own.
  Type(Page().输入框.inputField, "50");
  Tap(Page().租地);
  ConfirmBox("你的金币不足:5000");

  test::TapPlot(*this, 24);
  Tap(Page().租地);
  ConfirmBox("32号 到 55号之间");

  // Cash plots, until the next one costs more than the company has.
  for (;;) {
    // Plot 39 only serves to bring up the next offer, which is read anew in each round. Of
    // ¥24,000,000 the first purchase takes ¥13,000,000, so at least one goes through before the
    // refusal.
    test::TapPlot(*this, 39);
    const LandCfg& offer = *Page().lcfg;
    if (offer.Money > Company::Self()->Money) {
      Tap(Page().买地);
      ConfirmBox(Format("你的现金不足{0},无法购买{1}号土地", GT::FMoney(offer.Money), offer.Id));
      break;
    }
    Do(Page().买地);
  }

  // Buying plot 23 leaves 1,800 of the 4,800 gold, too little for the 4,000 that plot 24 costs.
  test::TapPlot(*this, kNextGoldPlot);
  Do(Page().买地);
  test::TapPlot(*this, 24);
  Tap(Page().买地);
  ConfirmBox("你的金币不足4000,无法购买24号土地");

  // The price has gone down, for all that the client knows; the server still asks the old one.
  const int gold = Company::Self()->Gold;
  const std::int64_t money = Company::Self()->Money;
  ASSERT_GT(gold, 0);
  // The client now believes that the price is exactly the gold it holds, so its own check lets the
  // request through to the server.
  test::Feed(wire::LandCfg{.Id = 24, .Gold = gold});
  test::TapPlot(*this, 24);
  Do(Page().买地);
  EXPECT_TRUE(Shows("金币不足"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_FALSE(IsOpen(24));
  ExpectPurse(gold, money);
  EXPECT_EQ(Company::Self()->LandGold, 10);
}

TEST_F(LandJourney, AGivenUpLeaseTakesItsBuildingAndBothWindowsWithIt) {
  constexpr int kLeasedWithAPlant = 40;
  // The id is noted now, because the building can no longer be found by its plot once it is gone.
  const int plant = Building::GetBuildingByX(kLeasedWithAPlant)->Id;
  test::TapPlot(*this, kLeasedWithAPlant);
  auto& window = *UIPanel::Existing<BuildPanel>();
  ASSERT_EQ(UIPanel::Top(), &window);
  Tap(window.概况.租赁按钮);
  Settle();
  ASSERT_TRUE(PlotWindowIsOnTop());
  Tap(Page().退租);
  EXPECT_TRUE(Shows("需要先拆除建筑"));
  TapText("确定");
  Step(0.2F);
  Sync();
  Settle();
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_FALSE(Building::Get(plant));
  EXPECT_FALSE(BuildLand::GetByX(kLeasedWithAPlant));
  EXPECT_FALSE(IsOpen(kLeasedWithAPlant));
}

}  // namespace
}  // namespace game
