#include "account/model/Company.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/construction/BuildNewPanel.h"
#include "city/view/construction/BuildUpPanel.h"
#include "city/view/map/BuildItemByMap.h"
#include "city/view/map/MapLand3D.h"
#include "city/view/map/MapMgr3D.h"
#include "core/GameClient.h"
#include "shell/GM.h"
#include "shell/MainScene.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "support/JourneyTest.h"
#include "support/MapDriver.h"

namespace game {
namespace {

constexpr int kFarm = 39;
constexpr int kRanch = 40;
constexpr int kApartments = 51;
constexpr int kProduction = 1;
constexpr int kOthers = 4;

/// A company founded a minute ago, with money and gold but nothing in its warehouse.
class ConstructionJourney : public test::NewCompanyTest {
 protected:
  // The main screen's first loads and polls are over before the player begins.
  ConstructionJourney() {
    Step(10);
    Sync();
  }

  static const TopInfo& Header() { return dynamic_cast<MainScene&>(*GameScene::Current()).topInfo; }
  static BuildItemByMap& Overlay(int plot) { return *Weak(Weak(MapMgr3D::GetLandByIdx(plot))->unit); }
  static int Sent() { return GM::Client->RequestsSent(); }

  static BuildNewItem& Card(int type) {
    for (BuildNewItem* card : UIPanel::Existing<BuildNewPanel>()->_Scroll.Rows()) {
      if (card->bCfg->Id == type) return *card;
    }
    throw Failure("no card of that type");
  }

  /// Taps the empty plot, the group and the type's card.
  BuildUpPanel& ChooseInCatalogue(int plot, int group, int type) {
    test::TapPlot(*this, plot);
    ChooseInOpenCatalogue(group, type);
    return Dialog();
  }

  void ChooseInOpenCatalogue(int group, int type) {
    Tap(*UIPanel::Existing<BuildNewPanel>()->_Btns.at(group));
    Tap(Card(type).button);
    Settle();
  }

  static BuildUpPanel& Dialog() {
    auto* dialog = dynamic_cast<BuildUpPanel*>(UIPanel::Top());
    if (!dialog) throw Failure("the construction dialog is not on top");
    return *dialog;
  }

  /// Confirms, with automatic buying of what the warehouse lacks.
  void Confirm(BuildUpPanel& dialog) {
    if (!BuildUpPanel::IsAutoBuy()) Tap(dialog._自动进货);
    Tap(dialog._提交升级);
    Sync();
    Settle();
  }

  void ConfirmBox() {
    Tap(UIPanel::Existing<ShowMsgPanel>()->_确定);
    Sync();
    Settle();
  }

  /// Taps the building's plot.
  BuildPanel& OpenBuilding(int plot) {
    test::TapPlot(*this, plot);
    auto* window = dynamic_cast<BuildPanel*>(UIPanel::Top());
    if (!window) throw Failure("the building window is not on top");
    return *window;
  }

  /// Taps the upgrade button of the building's window.
  BuildUpPanel& OpenUpgrade(int plot) {
    Tap(OpenBuilding(plot).概况.建筑介绍.升级);
    Settle();
    return Dialog();
  }
};

TEST_F(ConstructionJourney, AFarmIsBuiltOnAnEmptyPlotAndItsUpgradeIsSpedUpWithGold) {
  EXPECT_EQ(Header()._money.Get(), "100.00万");
  EXPECT_EQ(Header()._金币.Get(), "200");

  BuildUpPanel& dialog = ChooseInCatalogue(0, kProduction, kFarm);
  EXPECT_FALSE(dialog._提交升级.IsActiveSelf());
  Confirm(dialog);
  EXPECT_TRUE(Shows("建造成功!"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_EQ(Header()._money.Get(), "94.00万");

  const Ref<Building> farm = Building::GetBuildingByX(0);
  ASSERT_TRUE(farm);
  EXPECT_EQ(farm->BAct(), BAct::Build);
  Step(1);
  EXPECT_EQ(Overlay(0)._action.Get(), "建造中");
  const std::string countdown = Overlay(0)._time.Get();
  EXPECT_THAT(countdown, testing::StartsWith("00:00:5"));
  Step(5);
  EXPECT_LT(Overlay(0)._time.Get(), countdown);

  Skip(60);
  Step(2);
  Sync();
  Step(1);
  EXPECT_EQ(farm->Refresh()->BAct(), BAct::None);
  EXPECT_FALSE(Overlay(0).timePlate.IsActiveSelf());
  EXPECT_EQ(Overlay(0).lv.Get(), "Lv 1");

  Confirm(OpenUpgrade(0));
  EXPECT_TRUE(Shows("建造成功!"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_EQ(farm->Refresh()->Lv, 2);
  BuildUp& page = OpenBuilding(0).概况.建筑状态显示.施工;
  EXPECT_TRUE(page.IsActive());
  Tap(page.金币加速);
  EXPECT_TRUE(Shows("当前加速大约需要 2 金币"));
  ConfirmBox();
  EXPECT_EQ(farm->Refresh()->BAct(), BAct::None);
  EXPECT_FALSE(page.IsActiveSelf());
  EXPECT_EQ(Header()._金币.Get(), "198");

  // The experience of two levels opens the next plot and the next types.
  EXPECT_EQ(Company::Self()->Lv, 2);
  UIPanel::ClosePanel();
  Settle();
  ChooseInCatalogue(4, kProduction, kRanch);
  EXPECT_EQ(Dialog()._name.Get(), "牧场");
}

TEST_F(ConstructionJourney, RefusalsShowTheirTextsAndLeaveTheWindowsAsTheyWere) {
  // A locked plot and a locked type are refused here, without a request.
  int sent = Sent();
  test::TapPlot(*this, 5);
  EXPECT_TRUE(Shows("Lv3解锁"));
  UIPanel::ClosePanel();
  Settle();
  test::TapPlot(*this, 0);
  Tap(*UIPanel::Existing<BuildNewPanel>()->_Btns.at(kProduction));
  Tap(Card(kRanch).button);
  EXPECT_TRUE(Shows("暂时无法建造"));
  EXPECT_EQ(Sent(), sent);
  UIPanel::ClosePanel();
  Settle();

  ChooseInOpenCatalogue(kProduction, kFarm);
  Confirm(Dialog());
  const Ref<Building> farm = Building::GetBuildingByX(0);

  // A building at work is not upgraded. The confirm button has come back from its second of rest.
  BuildUpPanel& upgrade = OpenUpgrade(0);
  Step(1);
  sent = Sent();
  Tap(upgrade._提交升级);
  EXPECT_TRUE(Shows("当前建筑在忙"));
  EXPECT_EQ(Sent(), sent);
  UIPanel::ClosePanel();
  Settle();
  EXPECT_EQ(UIPanel::Top(), &upgrade);

  // Nor is it sped up beyond the gold there is: that goes on a plot and a lease.
  Company::Self()->SendLandBuy(true);
  BuildLand::SendAddLand(40, 1);
  Sync();
  EXPECT_EQ(Header()._金币.Get(), "0");
  UIPanel::ClosePanel();
  Settle();
  Tap(UIPanel::Existing<BuildPanel>()->概况.建筑状态显示.施工.金币加速);
  ConfirmBox();
  EXPECT_TRUE(Shows("金币不足"));
  EXPECT_EQ(farm->Refresh()->BAct(), BAct::Build);
  EXPECT_EQ(UIPanel::Top(), UIPanel::Existing<BuildPanel>());
  UIPanel::ClosePanel();
  Settle();

  // The cash goes on three plots.
  for (int plot = 0; plot < 3; ++plot) Company::Self()->SendLandBuy(false);
  Sync();
  EXPECT_EQ(Header()._money.Get(), "4.00万");
  BuildUpPanel& dialog = ChooseInCatalogue(1, kOthers, kApartments);
  Confirm(dialog);
  EXPECT_TRUE(Shows("现金不足"));
  EXPECT_EQ(UIPanel::Top(), &dialog);
  EXPECT_TRUE(UIPanel::Existing<BuildNewPanel>()->IsActiveSelf());
  EXPECT_EQ(Header()._money.Get(), "4.00万");
  UIPanel::ClosePanel();
  UIPanel::ClosePanel();
  Settle();

  // The lease runs out while the dialog is open: the server refuses.
  test::TapPlot(*this, 40);
  TapText("新建建筑");
  Settle();
  ChooseInOpenCatalogue(kProduction, kFarm);
  Skip(24 * 3600);
  Confirm(Dialog());
  EXPECT_TRUE(Shows("这块地还没有解锁"));
  EXPECT_EQ(Building::GetBuildingByX(40), nullptr);
  EXPECT_TRUE(UIPanel::Existing<BuildNewPanel>()->IsActiveSelf());
}

}  // namespace
}  // namespace game
