/*
 * Drives the dialog for a production order and the farm's window as a player would, by typing and
 * tapping, and checks the texts shown and the requests sent. The fixture feeds a small world into
 * the cache and fixes the clock, since the dialog prints times of day. Feeding a row again while a
 * panel is open stands for news from the server, to which the panel has to react. ProductionPages
 * builds on the same world with the farm already at work.
 */
#include "account/model/Company.h"
#include "base/Failure.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "production/model/GoodsConfig.h"
#include "production/view/make/BuildMakeSetPanel.h"
#include "shell/GM.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "social/model/BeginnerTaskMB.h"
#include "support/Caches.h"
#include "support/UiTest.h"
#include "trade/view/centre/TradePanel.h"

namespace game {
namespace {

using testing::IsEmpty;

constexpr int kApple = 2;
constexpr int kWater = 3;
constexpr int kFarm = 7;
constexpr int kNoon = 12 * 3600;

/// A farm that makes 50 apples an hour, in tens, for 100.25 in wages. An apple takes 0.75 water, of which
/// there are ten units with one star.
class OrderDialog : public test::UiTest {
 protected:
  OrderDialog() {
    // Noon, so that the expected finishing times below are fixed.
    test::SetGameTime(kNoon);
    Company::Cid = 1;
    test::Feed(
        wire::Company{.Id = 1, .Money = 100}, wire::BuildConfig{.Id = 39, .Wages = 100.25F, .Goods = "2"},
        wire::Building{.Id = kFarm, .Cid = 1, .Bid = 39, .Lv = 1},
        wire::GoodsConfig{.Id = kApple, .Name = "苹果", .FormulaInfo = "水x3/4", .MakeUnit = 10, .Yield = 50},
        wire::GoodsConfig{.Id = kWater, .Name = "水", .IsMarket = 1},
        wire::Trade{.Id = kWater, .PriceBuy = 4},
        wire::Goods{.Id = 1, .Gid = kWater, .Quality = 1, .Num = 10});
  }

  BuildMakeSetPanel& OpenDialog() {
    auto& dialog = UIPanel::Open<BuildMakeSetPanel>();
    dialog.InitShow(GoodsConfig::Get(kApple), Building::Get(kFarm));
    // Lets the opened panel finish its updates before a test reads or taps it.
    Settle();
    return dialog;
  }

  test::Wiretap tap;
};

TEST_F(OrderDialog, EstimatesLabourAndTheFinish) {
  auto& dialog = OpenDialog();
  EXPECT_EQ(dialog._need.Get(), "水x3/4");
  // Before typing, the figures fit a single apple: 100.25 / 50 = 2.005, rounded up to 3, and 72
  // seconds, shown as one minute. For 100 apples 200.5 becomes 201, over two hours.
  EXPECT_EQ(dialog._info.Get(), "劳动力成本: ¥3\r\n预计完成时间：12:01 (00h, 01m)");
  Type(dialog._数量输入框.inputField, "100");
  EXPECT_EQ(dialog._info.Get(), "劳动力成本: ¥201\r\n预计完成时间：14:00 (02h, 00m)");
}

TEST_F(OrderDialog, MissingMaterialsLeadToTheExchangeUntilTheyArrive) {
  auto& dialog = OpenDialog();
  // 14 x 0.75 = 10.5 water, half a unit more than is held, so the line turns red and the button to
  // produce disappears.
  Type(dialog._数量输入框.inputField, "14");
  EXPECT_EQ(dialog._need.Get(), "<color=#F90000>水x10.5</color>");
  EXPECT_FALSE(dialog._确定生产.IsActiveSelf());
  Tap(dialog._一键采购);
  EXPECT_EQ(TradePanel::Gid, kWater);
  // The missing 0.5 is rounded up to a whole unit for the purchase.
  EXPECT_EQ(UIPanel::Existing<TradePanel>()->mkMB._input.Get(), "1");

  // Makes 11 units, enough for 10.5. The open dialog must notice by itself, without any new input.
  test::Feed(wire::Goods{.Id = 2, .Gid = kWater, .Num = 1});
  EXPECT_TRUE(dialog._确定生产.IsActiveSelf());
}

TEST_F(OrderDialog, MoreStarsNeedBetterMaterialsUnlessTheyAreBoughtAutomatically) {
  auto& dialog = OpenDialog();
  Type(dialog._数量输入框.inputField, "10");
  // Ten water would do for 13 apples, which is cut to whole batches of ten.
  EXPECT_EQ(dialog.计算最大值(), 10);
  // Two stars can still be made from one-star water, but three cannot.
  Tap(dialog._五星控制器.choices.Rows().at(1)->button);
  EXPECT_TRUE(dialog._确定生产.IsActiveSelf());
  Tap(dialog._五星控制器.choices.Rows().at(2)->button);
  EXPECT_FALSE(dialog._确定生产.IsActiveSelf());

  Tap(dialog._自动进货);
  EXPECT_TRUE(Shows("请注意保持库存充足"));
  // Now the limit comes from the cash and not from the stock: 100 buys 25 water at 4, enough for
  // 33 apples, so 30 in whole batches.
  EXPECT_EQ(dialog.计算最大值(), 30);
  Tap(dialog._自动重复);
  // Far too large a number is cut to 100, the output of two hours.
  Type(dialog._数量输入框.inputField, "99999999999999");
  Tap(dialog._确定生产);
  const MakeGoods order{.BuId = kFarm, .Gid = kApple, .Num = 100, .Quality = 3};
  // Num 1 stands for automatic buying and 10,000 in Nums for repetition.
  EXPECT_EQ(tap.TakeRequest(),
            (wire::Msg{.Cmd = Cmd::BuildMakeGoods, .Num = 1, .Nums = {10'000}, .MakeGoods = order}));
}

TEST_F(OrderDialog, ABadQuantityOrABusyBuildingSendsNothing) {
  auto& dialog = OpenDialog();
  for (const char* text : {"abc", "", "4", "-10"}) {
    // Waits for the last message to go, or the check would pass on the message from the previous
    // text.
    StepUntil([this] { return !Shows("生产数量至少需要"); });
    Type(dialog._数量输入框.inputField, text);
    Tap(dialog._确定生产);
    EXPECT_TRUE(Shows("生产数量至少需要:10")) << text;
  }
  Step(1.1F);
  Type(dialog._数量输入框.inputField, "10");
  // The farm becomes busy while the dialog is open, so the check has to look at the building again
  // when the button is tapped.
  test::Feed(wire::Building{.Id = kFarm, .Cid = 1, .Bid = 39, .Lv = 1, .Act = 3});
  Tap(dialog._确定生产);
  EXPECT_TRUE(Shows("建筑当前正在忙."));
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
}

TEST_F(OrderDialog, ClosesWhenItsBuildingIsGone) {
  OpenDialog();
  Msg demolition(Cmd::BuildingDel);
  // Arrives as a deletion from the server and not through the dialog, which has to close itself.
  wire::PutDeletion<wire::Building>(demolition, kFarm);
  test::Store(demolition);
  EXPECT_TRUE(Shows("建筑不存在了"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
}

TEST_F(OrderDialog, TheGuideStartsWithTheLargestOrderAndNoAutomaticBuying) {
  // A choice remembered from before, which the guide must switch off again.
  GM::SetAutoBuy(kFarm, kApple, true);
  BeginnerTaskMB::BeginnerMake = true;
  auto& dialog = OpenDialog();
  // The full two hours, although the water in stock covers only 13 apples.
  EXPECT_EQ(dialog._数量输入框.GetValue(), 100);
  EXPECT_FALSE(GM::IsAutoBuy(kFarm, kApple));
  // 100 apples need 75 water and only ten are there, so the order can go out only with automatic
  // buying on.
  Tap(dialog._自动进货);
  Tap(dialog._确定生产);
  EXPECT_EQ(tap.TakeRequest().MakeGoods->Num, 100);
  // Sending the order ends this step of the guide.
  EXPECT_FALSE(BeginnerTaskMB::BeginnerMake);
}

/// The farm's window, with the farm making 100 apples.
class ProductionPages : public OrderDialog {
 protected:
  ProductionPages() {
    // Replaces the idle farm the base class has fed, since the id is the same. The times agree
    // with each other: 100 apples at 72 seconds are 7200, from a minute before noon to 7140
    // seconds after it.
    test::Feed(wire::LandCfg{.Id = 0}, wire::Building{.Id = kFarm,
                                                      .Cid = 1,
                                                      .Bid = 39,
                                                      .Lv = 1,
                                                      .Act = 3,
                                                      .Gid = kApple,
                                                      .Starttime = kNoon - 60,
                                                      .Overtime = kNoon + 7140,
                                                      .Checktime = kNoon - 60,
                                                      .Speed = 72,
                                                      .Allnum = 100,
                                                      .Quality = 1});
  }

  BuildPanel& OpenFarm(int page) {
    // InitShow gives back the panel, so the window can be set up and kept in one statement.
    auto& window = *UIPanel::Open<BuildPanel>().InitShow(Building::Get(kFarm));
    window.Page(page);
    Settle();
    return window;
  }
};

TEST_F(ProductionPages, AutomaticSellingNeedsConsentAndOtherwiseShowsTheRecord) {
  BuildWorkMake& page = OpenFarm(0).概况.建筑状态显示.生产;
  ASSERT_TRUE(page.IsActiveSelf());
  const wire::Msg autoSell{.Cmd = Cmd::BuildingModifyGoon, .Num = 2, .Nums = {kFarm, 1}};

  Tap(page.自动出售);
  EXPECT_TRUE(Shows("自动出售价格为最近2日市场均价"));
  Tap(UIPanel::Existing<ShowMsgPanel>()->_取消);
  Settle();
  // Declining puts the switch back, and no request goes out.
  EXPECT_FALSE(page.自动出售.IsChoice());
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());

  Tap(page.自动出售);
  Tap(UIPanel::Existing<ShowMsgPanel>()->_确定);
  Settle();
  EXPECT_TRUE(page.自动出售.IsChoice());
  EXPECT_EQ(tap.TakeRequest(), autoSell);

  // Switching it off asks for no consent, so the request follows at once.
  Tap(page.自动出售);
  EXPECT_FALSE(page.自动出售.IsChoice());
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildingModifyGoon, .Num = 2, .Nums = {kFarm, 0}}));
}

TEST_F(ProductionPages, TheDetailsShowTheRunningOrderAndIgnoreRepliesWithoutABuilding) {
  MakeInfo& page = OpenFarm(1).详情.生产详情;
  EXPECT_TRUE(page.生产过程.IsActiveSelf());
  EXPECT_EQ(page.生产过程._name.Get(), "苹果");
  ASSERT_EQ(page.GoodsItems.Count(), 1);

  // With no current building these replies have nothing to refer to. The page must keep its rows
  // and raise no failure, and CaughtFailureCount also shows one that was caught on the way.
  PanelElement::SetCurrentBuild(nullptr);
  test::Deliver(Msg(Cmd::StudyAdd));
  test::Deliver(Msg(Cmd::BuildingResource));
  EXPECT_EQ(CaughtFailureCount(), 0);
  EXPECT_EQ(page.GoodsItems.Count(), 1);
}

}  // namespace
}  // namespace game
