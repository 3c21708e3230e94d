#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "base/Failure.h"
#include "base/Strings.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/construction/BuildNewPanel.h"
#include "city/view/construction/BuildUpPanel.h"
#include "city/view/map/BuildItemByMap.h"
#include "city/view/map/MapLand3D.h"
#include "city/view/map/MapMgr3D.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "production/view/make/BuildMakeSetPanel.h"
#include "shell/ColorUtils.h"
#include "shell/GT.h"
#include "shell/MainScene.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "support/JourneyTest.h"
#include "support/MapDriver.h"
#include "trade/view/centre/TradePanel.h"

namespace game {
namespace {

constexpr int kApple = 2;
constexpr int kWater = 3;
constexpr int kSeeds = 4;

constexpr int kFarmPlot = 0;
constexpr int kShopPlot = 1;
constexpr int kShops = 0;
constexpr int kProduction = 1;
constexpr int kFarm = 39;
constexpr int kGrocery = 36;
constexpr int kDetails = 1;

/// A company founded a minute ago, playing by taps.
class CoreLoopJourney : public test::NewCompanyTest {
 protected:
  // The main screen's first loads and polls are over before the player begins.
  CoreLoopJourney() {
    Step(10);
    Sync();
  }

  static std::int64_t Money() { return Company::Self()->Money; }
  static std::int64_t Stock(int gid) { return Goods::GetInventoryQuantity(gid, 0); }
  static const CompanyLog& NewestLogEntry() {
    const auto entries = CompanyLog::GetAll();
    return **std::ranges::max_element(entries, {}, [](const Ref<CompanyLog>& entry) { return entry->Id; });
  }
  static BuildItemByMap& Overlay(int plot) { return *Weak(Weak(MapMgr3D::GetLandByIdx(plot))->unit); }

  template <class Window>
  static Window& OnTop() {
    auto* window = dynamic_cast<Window*>(UIPanel::Top());
    if (!window) throw Failure("another window is on top");
    return *window;
  }

  template <class Row, class Rows, class Is>
  static Row& Find(const Rows& rows, Is is) {
    for (Row* row : rows) {
      if (is(*row)) return *row;
    }
    throw Failure("no such row");
  }

  /// Taps the button and lets the answer arrive.
  void Do(const ui::Node& button) {
    Tap(button);
    Sync();
    Settle();
  }

  /// Builds on the empty plot through the catalogue and the construction dialog, buying the materials, and
  /// waits until the building stands.
  void Build(int plot, int group, int type) {
    test::TapPlot(*this, plot);
    auto& catalogue = OnTop<BuildNewPanel>();
    Tap(*catalogue._Btns.at(group));
    Tap(Find<BuildNewItem>(catalogue._Scroll.Rows(), [type](const BuildNewItem& card) {
          return card.bCfg->Id == type;
        }).button);
    Settle();
    auto& dialog = OnTop<BuildUpPanel>();
    if (!BuildUpPanel::IsAutoBuy()) Tap(dialog._自动进货);
    Do(dialog._提交升级);
    ASSERT_TRUE(Shows("建造成功!"));
    AwaitToasts();
    Skip(Building::GetBuildingByX(plot)->Overtime - GT::Seconds() + 1);
    Step(1);
    Sync();
    ASSERT_EQ(Building::GetBuildingByX(plot)->BAct(), BAct::None);
  }

  /// Opens the building's window on its details.
  BuildPanel& OpenDetails(int plot) {
    test::TapPlot(*this, plot);
    auto& window = OnTop<BuildPanel>();
    Tap(window.Tab(kDetails));
    Settle();
    return window;
  }

  /// Taps the collect icon over the plot, which shows once half an hour's results have gathered.
  void Collect(int plot) {
    Step(1);
    ASSERT_TRUE(Overlay(plot).collect.IsActiveSelf());
    test::ShowPlot(*this, plot);
    Tap(Overlay(plot).collect);
    Sync();
    Settle();
  }

  /// Buys what the trade centre on top offers, and expects the caption's money to be taken and the amount to
  /// arrive.
  void BuyWhatIsOffered(int gid, std::int64_t units) {
    auto& page = OnTop<TradePanel>().mkMB;
    EXPECT_EQ(TradePanel::Gid, gid);
    EXPECT_EQ(page._input.Get(), std::to_string(units));
    const std::string caption = page._按钮提示.Get();
    ASSERT_TRUE(caption.starts_with("购买 ")) << caption;
    const std::string money = caption.substr(0, caption.find('\n')).substr(std::string("购买 ").size());
    const auto cost = TryParseInt(ReplaceAll(money, ",", ""));
    ASSERT_TRUE(cost) << caption;

    const std::int64_t before = Money();
    const std::int64_t stock = Stock(gid);
    Do(page._提交购买);
    EXPECT_EQ(before - Money(), *cost) << caption;
    EXPECT_EQ(Stock(gid) - stock, units);
    EXPECT_EQ(NewestLogEntry().Money, -*cost);
    // Asked for by the order, the purchase closes the trade centre.
    EXPECT_NE(UIPanel::Top(), UIPanel::Existing<TradePanel>());
    AwaitToasts();
  }
};

TEST_F(CoreLoopJourney, ApplesAreMadeFromBoughtInputsAndSoldAtAProfit) {
  Build(kFarmPlot, kProduction, kFarm);
  Build(kShopPlot, kShops, kGrocery);
  const std::int64_t start = Money();

  // The farm's apple card opens the order, which lacks both inputs until they are bought.
  BuildPanel& farm = OpenDetails(kFarmPlot);
  auto& card = Find<GoodsItem>(farm.详情.生产详情.GoodsItems.Rows(),
                               [](const GoodsItem& item) { return item.cfg->Id == kApple; });
  Tap(card._设置);
  Settle();
  auto& order = OnTop<BuildMakeSetPanel>();
  Type(order._数量输入框.inputField, "500");
  EXPECT_EQ(order._need.Get(), "<color=#F90000>水x500</color>, <color=#F90000>种子x500</color>");
  Tap(order._一键采购);
  Sync();
  Settle();
  BuyWhatIsOffered(kWater, 500);
  EXPECT_EQ(UIPanel::Top(), &order);
  EXPECT_EQ(order._need.Get(), "水x500, <color=#F90000>种子x500</color>");
  Tap(order._一键采购);
  Sync();
  Settle();
  BuyWhatIsOffered(kSeeds, 500);
  ASSERT_TRUE(order._确定生产.IsActiveSelf());

  Do(order._确定生产);
  EXPECT_TRUE(Shows("生产成功!"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  const Ref<Building> making = Building::GetBuildingByX(kFarmPlot);
  EXPECT_EQ(making->BAct(), BAct::Make);
  EXPECT_EQ(making->Allnum, 500);
  // The emptied stacks have left the cache.
  EXPECT_FALSE(Goods::GetByGidQuality(kWater, 1));
  EXPECT_FALSE(Goods::GetByGidQuality(kSeeds, 1));
  AwaitToasts();

  // Half of the apples are collected on the map, and the rest when the order ends.
  Skip(1801);
  Collect(kFarmPlot);
  EXPECT_EQ(Stock(kApple), 250);
  Skip(1800);
  Step(1);
  Sync();
  EXPECT_EQ(Stock(kApple), 500);
  EXPECT_EQ(Building::GetBuildingByX(kFarmPlot)->BAct(), BAct::None);

  // The shop sells them in an hour, and its takings are collected on the map.
  BuildPanel& shop = OpenDetails(kShopPlot);
  SellNewPage& sale = shop.详情.零售详情;
  EXPECT_FALSE(sale.开始营业.IsActiveSelf());
  Tap(Find<FoodItem>(sale.items.Rows(), [](const FoodItem& item) { return item.Gid == kApple; }).选中物品);
  Do(sale.开始营业);
  EXPECT_TRUE(Shows("设置成功"));
  EXPECT_EQ(Building::GetBuildingByX(kShopPlot)->BAct(), BAct::SellNew);
  UIPanel::ClosePanel();
  Settle();
  AwaitToasts();

  const std::int64_t beforeTakings = Money();
  Skip(1801);
  Collect(kShopPlot);
  EXPECT_EQ(Stock(kApple), 250);
  EXPECT_GT(Money(), beforeTakings);
  Skip(1801);
  Collect(kShopPlot);
  EXPECT_EQ(Stock(kApple), 0);

  EXPECT_GT(Money(), start) << "the loop made a loss";
  EXPECT_EQ(CaughtFailureCount(), 0);
}

TEST_F(CoreLoopJourney, ContinuousProductionBuysItsInputsAndGoesOnUntilSwitchedOff) {
  Build(kFarmPlot, kProduction, kFarm);
  BuildPanel& farm = OpenDetails(kFarmPlot);
  Tap(Find<GoodsItem>(farm.详情.生产详情.GoodsItems.Rows(), [](const GoodsItem& item) {
        return item.cfg->Id == kApple;
      })._设置);
  Settle();
  auto& order = OnTop<BuildMakeSetPanel>();
  Tap(order._自动重复);
  Tap(order._自动进货);
  EXPECT_TRUE(Shows("自动进货可能导致成本超过预期"));
  Type(order._数量输入框.inputField, "500");
  EXPECT_EQ(order._need.Get(), "水x500, 种子x500");
  Do(order._确定生产);
  EXPECT_EQ(UIPanel::Top(), nullptr);
  AwaitToasts();

  // At the end the apples are collected and the same order is given again, with its inputs bought.
  const std::int64_t money = Money();
  Skip(3601);
  Step(1);
  Sync();
  EXPECT_EQ(Stock(kApple), 500);
  EXPECT_EQ(Building::GetBuildingByX(kFarmPlot)->BAct(), BAct::Make);
  EXPECT_EQ(money - Money(), 500 * 10 + 500 * 15 + 4040);

  test::TapPlot(*this, kFarmPlot);
  BuildWorkMake& running = OnTop<BuildPanel>().概况.建筑状态显示.生产;
  ASSERT_TRUE(running.连续生产_选择.IsChoice());
  Tap(running.连续生产);
  Step(0.2F);
  Sync();
  EXPECT_EQ(Building::GetBuildingByX(kFarmPlot)->Goon, 0);
  UIPanel::ClosePanel();
  Settle();

  Skip(3601);
  Step(1);
  Sync();
  EXPECT_EQ(Stock(kApple), 1000);
  EXPECT_EQ(Building::GetBuildingByX(kFarmPlot)->BAct(), BAct::None);
}

TEST_F(CoreLoopJourney, AStandingOrderIsShownAsTheOwnRowAndWithdrawn) {
  Tap(dynamic_cast<MainScene&>(*GameScene::Current()).bottomBar.btn_market);
  Settle();
  TapText("苹果");
  Sync();
  Settle();
  auto& page = OnTop<TradePanel>().mkMB;
  const auto ownRows = [&page] {
    std::vector<MarketGoodsInfoItem*> own;
    for (MarketGoodsInfoItem* row : page.mis2.Rows()) {
      if (row->mk->Cid == Company::Cid) own.push_back(row);
    }
    return own;
  };
  ASSERT_TRUE(ownRows().empty());
  const std::int64_t money = Money();

  // More than the company can pay for is refused by the server, and changes nothing.
  Type(page._input, "30000");
  Do(page._提交购买);
  EXPECT_TRUE(Shows("现金不足"));
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(Stock(kApple), 0);
  AwaitToasts();

  // Below the cheapest offer, the order waits in the book.
  Tap(page.placeOrder);
  Type(page.InputUnit.inputField, "44");
  Type(page._input, "100");
  EXPECT_EQ(page._按钮提示.Get(), "购买 4,400\n44.00/单位");
  Do(page._提交购买);
  EXPECT_TRUE(Shows("挂单成功"));
  EXPECT_EQ(money - Money(), 4400);
  ASSERT_EQ(ownRows().size(), 1);
  MarketGoodsInfoItem& own = *ownRows().front();
  EXPECT_EQ(own._num.Get(), "100");
  EXPECT_EQ(own._price.Get(), "44");
  EXPECT_EQ(own.GetColor(), ColorUtils::GetMarketItemColor(true, false));
  AwaitToasts();

  Tap(own.button);
  EXPECT_TRUE(Shows("是否取消订单?"));
  Do(UIPanel::Existing<ShowMsgPanel>()->_确定);
  EXPECT_TRUE(ownRows().empty());
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(UIPanel::Top(), UIPanel::Existing<TradePanel>());
}

}  // namespace
}  // namespace game
