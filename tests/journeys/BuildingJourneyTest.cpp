#include "account/model/Company.h"
#include "base/Format.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/construction/BuildMovePanel.h"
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

  // An upgrade, sped up with a gold for each minute it has left.
  test::TapPlot(*this, kFirstPlot);
  auto& window = *UIPanel::Existing<BuildPanel>();
  ASSERT_EQ(UIPanel::Top(), &window);
  Tap(window.概况.建筑介绍.升级);
  Settle();
  ASSERT_EQ(UIPanel::Top(), &dialog);
  EXPECT_EQ(dialog._speed.Get(), "100% => 200%");
  Do(dialog._提交升级);
  EXPECT_TRUE(Shows("建造成功!"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_EQ(OnPlot(kFirstPlot)->BAct(), BAct::Build);
  money = Company::Self()->Money;
  ExpectPurse(gold, money);

  test::TapPlot(*this, kFirstPlot);
  const int speedUp = (OnPlot(kFirstPlot)->Overtime - GT::Seconds() + 59) / 60;
  TapText("金币加速");
  Confirm(Format("当前加速大约需要 {0} 金币", speedUp));
  gold -= speedUp;
  EXPECT_EQ(OnPlot(kFirstPlot)->BAct(), BAct::None);
  EXPECT_EQ(OnPlot(kFirstPlot)->Lv, 2);
  EXPECT_EQ(window.标题.Get(), OnPlot(kFirstPlot)->NameLv());
  ExpectPurse(gold, money = Company::Self()->Money);

  // A name of its own, which the map shows too.
  Type(window.概况.改名输入框, "晨光农场");
  Do(window.概况.改名按钮);
  EXPECT_TRUE(Shows("改名成功"));
  EXPECT_EQ(OnPlot(kFirstPlot)->Name(), "晨光农场");
  Step(0.6F);
  EXPECT_EQ(Overlay(kFirstPlot)._name.Get(), "晨光农场");

  // Taken off the map, and put down on the plot next to it.
  Do(window.概况.建筑介绍.移动);
  EXPECT_TRUE(Shows("选一块空地放下建筑"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_FALSE(OnPlot(kFirstPlot));
  test::TapPlot(*this, kSecondPlot);
  auto& mover = *UIPanel::Existing<BuildMovePanel>();
  ASSERT_EQ(UIPanel::Top(), &mover);
  ASSERT_EQ(mover.tool.Count(), 1);
  Do(mover.tool.Rows().front()->button);
  EXPECT_TRUE(Shows("搬迁成功"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  ASSERT_TRUE(OnPlot(kSecondPlot));
  EXPECT_EQ(OnPlot(kSecondPlot)->Id, farmId);
  EXPECT_EQ(OnPlot(kSecondPlot)->Lv, 2);

  // Demolished: the plot is empty again.
  test::TapPlot(*this, kSecondPlot);
  Tap(window.概况.建筑介绍.拆除);
  Confirm("你确定要拆除建筑吗?");
  EXPECT_TRUE(Shows("拆除成功"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_FALSE(OnPlot(kSecondPlot));
  EXPECT_FALSE(Building::Get(farmId));
  Step(0.6F);
  EXPECT_FALSE(Overlay(kSecondPlot).建筑模版.IsActiveSelf());
  ExpectPurse(gold, money = Company::Self()->Money);

  // The first cash plot, bought.
  test::TapPlot(*this, LandCfg::MoneyLandIdx);
  BuildLandGaikuangPage& plot = UIPanel::Existing<BuildLandPanel>()->gaikuang;
  EXPECT_EQ(plot.地块编号.Get(), "25 号地");
  const std::int64_t price = plot.lcfg->Money;
  Do(plot.买地);
  EXPECT_TRUE(LandCfg::CheckIsOpen(LandCfg::MoneyLandIdx, Company::Self()));
  ExpectPurse(gold, money -= price);

  // A plot leased for a day, and given up again.
  test::TapPlot(*this, kLeasable);
  Type(plot.输入框.inputField, "1");
  Do(plot.租地);
  ASSERT_TRUE(BuildLand::GetByX(kLeasable));
  EXPECT_TRUE(LandCfg::CheckIsOpen(kLeasable, Company::Self()));
  ExpectPurse(gold -= BuildLandGaikuangPage::kGoldPerDay, money);
  test::TapPlot(*this, kLeasable);
  TapText("土地管理");
  Settle();
  Settle();
  Do(plot.退租);
  EXPECT_FALSE(BuildLand::GetByX(kLeasable));
  EXPECT_FALSE(LandCfg::CheckIsOpen(kLeasable, Company::Self()));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  ExpectPurse(gold, money);
}

}  // namespace
}  // namespace game
