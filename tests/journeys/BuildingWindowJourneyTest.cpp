/*
 * Drives the building window of the established company: its money log, letting apartments,
 * renewing and ending a centre, renaming, storing and demolishing. Each step taps a control, calls
 * Sync for the answers and Settle for the screen, and then checks both the texts shown and the
 * cached records. Buildings are looked up again after each act.
 */
#include "account/model/Company.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "support/JourneyTest.h"
#include "support/MapDriver.h"

namespace game {
namespace {

// The established company's plots.
constexpr int kOrchard = 0;
// The tests start work in two of these buildings and take the third off the map, so all three must
// be at rest in the prepared company.
constexpr int kIdleMine = 19;
constexpr int kIdleSalesCentre = 28;
constexpr int kIdleApartments = 31;

class BuildingWindowJourney : public test::EstablishedTest {
 protected:
  BuildPanel& Window() { return *UIPanel::Existing<BuildPanel>(); }

  /// Opens the window of the building on the plot, as a tap on the map does.
  BuildPanel& OpenOn(int plot) {
    UIPanel::Open<BuildPanel>().InitShow(Building::GetBuildingByX(plot), 0);
    Settle();
    return Window();
  }

  void Confirm() {
    // Settles first, so that the box opened by the preceding tap is there to be confirmed.
    Settle();
    Tap(UIPanel::Existing<ShowMsgPanel>()->_确定);
    Sync();
    Settle();
  }
};

TEST_F(BuildingWindowJourney, ATapOnABuiltPlotOpensItsWindowWithItsMoneyLog) {
  test::TapPlot(*this, kOrchard);
  ASSERT_NE(UIPanel::Existing<BuildPanel>(), nullptr);
  EXPECT_EQ(UIPanel::Top(), &Window());
  EXPECT_TRUE(Shows("向阳果园 Lv.8"));
  EXPECT_TRUE(Window().概况.建筑状态显示.生产.IsActiveSelf());

  Tap(Window().Tab(3));
  Sync();
  Settle();
  EXPECT_GT(Window().记录.tool.Count(), 0);
  EXPECT_TRUE(Shows("生产苹果"));
}

TEST_F(BuildingWindowJourney, ApartmentsAreLetAndStopped) {
  BuildApartment& page = OpenOn(kIdleApartments).概况.建筑状态显示.公寓建筑;
  Tap(page.开始);
  Sync();
  Settle();
  EXPECT_EQ(Building::GetBuildingByX(kIdleApartments)->BAct(), BAct::Apartment);
  EXPECT_TRUE(Shows("开始出租"));
  EXPECT_TRUE(page.停止.IsActiveSelf());

  Tap(page.停止);
  Sync();
  Settle();
  EXPECT_EQ(Building::GetBuildingByX(kIdleApartments)->BAct(), BAct::None);
  EXPECT_TRUE(page.开始.IsActiveSelf());
}

TEST_F(BuildingWindowJourney, ACentreIsRenewedForGoldAndEndedForHalfOfIt) {
  BuildWorkBuff& page = OpenOn(kIdleSalesCentre).概况.建筑状态显示.增益建筑;
  EXPECT_TRUE(page.消耗金币提醒.IsActiveSelf());
  const int gold = Company::Self()->Gold;
  Tap(page.续费);
  Confirm();
  EXPECT_TRUE(Shows("成功续费"));
  // The renewal costs 90 gold, so ending it at once returns about 45 and leaves the purse near
  // gold - 45.
  EXPECT_EQ(Company::Self()->Gold, gold - 90);
  EXPECT_EQ(Building::GetBuildingByX(kIdleSalesCentre)->BAct(), BAct::Buff);
  EXPECT_FALSE(page.消耗金币提醒.IsActiveSelf());
  EXPECT_TRUE(page.终止.IsActiveSelf());

  Tap(page.终止);
  Confirm();
  // Half of what is left, and a second has gone.
  EXPECT_NEAR(Company::Self()->Gold, gold - 45, 1);
  EXPECT_FALSE(page.终止.IsActiveSelf());
}

TEST_F(BuildingWindowJourney, ABuildingIsRenamedStoredAndDemolished) {
  BuildGaikuang& overview = OpenOn(kOrchard).概况;
  Type(overview.改名输入框, "东山果园");
  Tap(overview.改名按钮);
  Sync();
  Settle();
  EXPECT_TRUE(Shows("改名成功"));
  EXPECT_TRUE(Shows("东山果园 Lv.8"));

  // The id is kept because a stored building stands on no plot: its X becomes kStored, and it can
  // no longer be found by its old plot.
  const int mine = Building::GetBuildingByX(kIdleMine)->Id;
  OpenOn(kIdleMine);
  Tap(Window().概况.建筑介绍.移动);
  Sync();
  Settle();
  EXPECT_TRUE(Shows("选一块空地放下建筑"));
  EXPECT_EQ(Building::Get(mine)->X, Building::kStored);
  EXPECT_EQ(UIPanel::Top(), nullptr);

  OpenOn(kOrchard);
  Tap(Window().概况.建筑介绍.拆除);
  // The orchard is at work, so the demolition is refused even after it is confirmed, and the
  // window stays open.
  Confirm();
  EXPECT_TRUE(Shows("当前建筑忙"));
  EXPECT_EQ(UIPanel::Top(), &Window());
}

}  // namespace
}  // namespace game
