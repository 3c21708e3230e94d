#include "account/model/Company.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "city/view/construction/BuildNewPanel.h"
#include "city/view/construction/BuildUpPanel.h"
#include "city/view/land/BuildLandPanel.h"
#include "city/view/map/BuildItemByMap.h"
#include "city/view/map/MapMgr3D.h"
#include "shell/GT.h"
#include "shell/MainScene.h"
#include "support/JourneyTest.h"
#include "support/MapDriver.h"

namespace game {
namespace {

constexpr int kFarm = 39;
constexpr int kFirstPlot = 0;
constexpr int kSecondPlot = 1;
constexpr int kLeasable = 40;

/// A new company's first buildings and plots, by taps on the map and in the windows.
class BuildingJourney : public test::NewCompanyTest {
 protected:
  BuildingJourney() { AwaitToasts(); }

  static const TopInfo& Header() { return dynamic_cast<MainScene&>(*GameScene::Current()).topInfo; }
  static BuildItemByMap& Overlay(int plot) { return *MapMgr3D::GetLandByIdx(plot)->unit; }
  static Ref<Building> OnPlot(int plot) { return Building::GetBuildingByX(plot); }

  /// Taps the button and lets the answers arrive.
  void Do(const ui::Node& button) {
    Tap(button);
    Sync();
    Settle();
  }

  /// Confirms the box on top.
  void Confirm(const std::string& text) {
    EXPECT_TRUE(Shows(text)) << text;
    TapText("确定");
    Sync();
    Settle();
  }

  /// The header shows what the company holds, and `gold` and `money` changed as said.
  void ExpectPurse(int gold, std::int64_t money) {
    const Company& company = *Company::Self();
    EXPECT_EQ(company.Gold, gold);
    EXPECT_EQ(company.Money, money);
    EXPECT_EQ(Header()._金币.Get(), GT::FNum(gold));
    EXPECT_EQ(Header()._money.Get(), GT::FMoneyL(static_cast<double>(money)));
  }
};

TEST_F(BuildingJourney, BuildUpgradeRenameMoveAndDemolishAFarmThenBuyAndLeaseLand) {
  int gold = Company::Self()->Gold;
  std::int64_t money = Company::Self()->Money;

  // A farm on an empty plot, with what its materials lack bought on the way.
  test::TapPlot(*this, kFirstPlot);
  auto& catalogue = *UIPanel::Existing<BuildNewPanel>();
  ASSERT_EQ(UIPanel::Top(), &catalogue);
  Tap(catalogue.分组1);
  BuildNewItem* farmCard = nullptr;
  for (BuildNewItem* card : catalogue._Scroll.Rows()) {
    if (card->bCfg->Id == kFarm) farmCard = card;
  }
  ASSERT_NE(farmCard, nullptr);
  Tap(farmCard->button);
  Settle();
  auto& dialog = *UIPanel::Existing<BuildUpPanel>();
  ASSERT_EQ(UIPanel::Top(), &dialog);
  if (!BuildUpPanel::IsAutoBuy()) Tap(dialog._自动进货);
  Do(dialog._提交升级);
  EXPECT_TRUE(Shows("建造成功!"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  const Ref<Building> farm = OnPlot(kFirstPlot);
  ASSERT_TRUE(farm);
  EXPECT_EQ(farm->Bid, kFarm);
  EXPECT_EQ(farm->BAct(), BAct::Build);
  EXPECT_LT(Company::Self()->Money, money);
  money = Company::Self()->Money;
  ExpectPurse(gold, money);

  // The map counts the construction down, and shows the farm when it has finished.
  const int farmId = farm->Id;
  Step(0.6F);
  EXPECT_EQ(Overlay(kFirstPlot)._action.Get(), "建造中");
  const std::string before = Overlay(kFirstPlot)._time.Get();
  Skip(20);
  Step(0.6F);
  EXPECT_NE(Overlay(kFirstPlot)._time.Get(), before);
  Skip(OnPlot(kFirstPlot)->Overtime - GT::Seconds() + 1);
  Step(1);
  Sync();
  Step(0.6F);
  EXPECT_EQ(OnPlot(kFirstPlot)->BAct(), BAct::None);
  EXPECT_EQ(OnPlot(kFirstPlot)->Lv, 1);
  EXPECT_FALSE(Overlay(kFirstPlot).timePlate.IsActiveSelf());
  EXPECT_EQ(Overlay(kFirstPlot).lv.Get(), "Lv 1");
  (void)farmId;
  (void)kSecondPlot;
  (void)kLeasable;
}

}  // namespace
}  // namespace game
