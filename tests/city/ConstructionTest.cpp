/*
 * Drives the dialogs for constructing, upgrading, speeding up and relocating buildings, and checks
 * the texts they show and the requests they send. Most tests feed records into the caches, open a
 * panel with its `InitShow`, let the UI settle, then tap controls and compare what the wiretap
 * caught with the expected messages. Server replies are delivered by hand, so a test decides when
 * an order succeeds or is refused. Game time stands at a fixed noon, which makes end times and
 * remaining seconds exact. The last test works on a map fixture instead, where tapping a plot
 * chooses the panel that opens.
 */
#include "account/model/Company.h"
#include "city/MapFixture.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/construction/BuildMovePanel.h"
#include "city/view/construction/BuildNewPanel.h"
#include "city/view/construction/BuildUpPanel.h"
#include "shell/ColorUtils.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "support/Caches.h"
#include "support/UiTest.h"
#include "trade/view/centre/TradePanel.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, 43200. Start and end times in the tests are written as offsets from it.
constexpr int kNoon = 12 * 3600;
// `kFarm` is the id of a building type, matched by `Bid`; steel, glass and apple are ids of goods;
// `kOwnFarm` is the id of a building record, and `kPlot` is the `X` where it stands.
constexpr int kFarm = 39;
constexpr int kSteel = 7;
constexpr int kGlass = 9;
constexpr int kApple = 2;
constexpr int kOwnFarm = 5;
constexpr int kPlot = 2;

/// A company of level 4. A farm of `Btime` 10 takes 5 steel and 2 glass a level, and the warehouse holds 3
/// steel.
class Construction : public test::UiTest {
 protected:
  Construction() {
    test::SetGameTime(kNoon);
    Company::Cid = 1;
    // Auto-buy is set through a static call, so it is not part of the fixture object. Each test
    // here starts with it off, which matters because one of them turns it on directly.
    GM::SetAutoBuy(0, 0, false);
    // Steel and glass each have two prices, 3 and 3.5, and 4.5 and 5, in their config and in their
    // trade record. Keep them different: the sums in the dialog show by their value which of the
    // two was used.
    test::Feed(wire::Company{.Id = 1, .Lv = 4},
               wire::BuildConfig{.Id = kFarm,
                                 .Name = "农场",
                                 .Img = "mine",
                                 .Money = 500,
                                 .Btime = 10,
                                 .Infos = "7x5,9x2",
                                 .Goods = "2",
                                 .NeedLv = 1},
               wire::GoodsConfig{.Id = kApple, .Name = "苹果", .Sellid = "生鲜商店", .Yield = 50},
               wire::GoodsConfig{.Id = kSteel, .Name = "钢材", .Price = 3, .IsMarket = 1},
               wire::GoodsConfig{.Id = kGlass, .Name = "玻璃", .Price = 4.5F, .IsMarket = 1},
               wire::Trade{.Id = kSteel, .Price = 3.5F}, wire::Trade{.Id = kGlass, .Price = 5},
               wire::Goods{.Id = 1, .Cid = 1, .Gid = kSteel, .Num = 3, .Cost = 9},
               wire::LandCfg{.Id = kPlot, .Lv = 1});
  }

  // Has no `Id` and is not fed to the caches, which is how the dialog is given a building still to
  // be ordered.
  static Ref<Building> NewFarm() { return Building::New({.Cid = 1, .X = kPlot, .Bid = kFarm}); }

  // Applies `change` before the record is fed, so the caches get it complete. The id is the same
  // on each call, so a second call brings a newer record of the same farm, not another farm.
  static Ref<Building> OwnFarm(int lv, const std::function<void(wire::Building&)>& change = {}) {
    wire::Building farm{.Id = kOwnFarm, .Cid = 1, .X = kPlot, .Bid = kFarm, .Lv = lv};
    if (change) change(farm);
    test::Feed(farm);
    return Building::Get(kOwnFarm);
  }

  // The texts and rows are to be read only after the `Settle` that follows `InitShow`.
  BuildUpPanel& OpenDialog(const Ref<Building>& building) {
    auto& dialog = UIPanel::Open<BuildUpPanel>();
    dialog.InitShow(building);
    Settle();
    return dialog;
  }

  static std::vector<std::string> Row(const BuildNeedItem& row) {
    return {row.名称.Get(), row.库存.Get(), row.缺少.Get()};
  }

  // Needs a message box to be open already, since it dereferences the existing panel. The first
  // `Settle` readies the box for the tap, the second lets its answer take effect.
  void Confirm() {
    Settle();
    Tap(UIPanel::Existing<ShowMsgPanel>()->_确定);
    Settle();
  }

  static std::string InHours(int seconds) { return GT::DateStr(kNoon + seconds, "yyyy/MM/dd HH:mm"); }

  // Collects what is sent to the server. `TakeRequests` also empties it, so a later check sees
  // only requests made since the last one.
  test::Wiretap tap;
};

TEST_F(Construction, AnUpgradeShowsTheNextLevelAndEndsAfterItsDowntime) {
  auto& dialog = OpenDialog(OwnFarm(3));
  EXPECT_EQ(dialog.标题.Get(), "升级建筑");
  EXPECT_EQ(dialog._speed.Get(), "300% => 400%");
  // Level 4 takes 360 × 4 × 10 seconds.
  EXPECT_EQ(dialog._description.Get(), "等级: 3=>4\r\n停机时间: 4小时0分钟\r\n" + InHours(14400) +
                                           " 完成\r\n300+100工人\r\n30+10管理员");
  // An upgrade takes the materials of the level that it leaves.
  ASSERT_EQ(dialog.NeedItems.Count(), 2);
  // Leaving level 3 takes 5 × 3 = 15 steel and 2 × 3 = 6 glass.
  EXPECT_EQ(dialog.NeedItems.Rows()[0]->名称.Get(), "钢材x15");
  EXPECT_EQ(dialog.NeedItems.Rows()[1]->名称.Get(), "玻璃x6");
}

TEST_F(Construction, ANewBuildingTakesTheFirstLevelsTimeAndTellsWhatItWillMake) {
  // The first level has its own time rule: a `Btime` of 10 gives 600 seconds, not the 360 × 1 × 10
  // = 3600 that the upgrade rule would give.
  auto& dialog = OpenDialog(NewFarm());
  EXPECT_EQ(dialog.标题.Get(), "新建建筑");
  EXPECT_EQ(dialog._speed.Get(), "建造时间:10分钟0秒");
  EXPECT_EQ(dialog._description.Get(),
            "预计" + InHours(600) + " 完成\r\n<color=#B49D1F><b>建成后可生产</b></color>\r\n苹果x50/小时 ");
  EXPECT_EQ(dialog.NeedItems.Rows()[0]->名称.Get(), "钢材x5");
  EXPECT_EQ(dialog.NeedItems.Rows()[1]->名称.Get(), "玻璃x2");

  test::Feed(wire::BuildConfig{.Id = 36, .Name = "生鲜商店", .Goods = "2"},
             wire::BuildConfig{.Id = 52, .Name = "管理中心", .Mod = 11});
  EXPECT_EQ(ProductText(*BuildConfig::Get(36)),
            "<color=#B49D1F><b>建成后可销售:</b></color>\r\n苹果x0/小时 ");
  EXPECT_EQ(ProductText(*BuildConfig::Get(52)), "<color=#F4EB42>管理费率下降 等级*10%</color>\n只能建一个");
}

TEST_F(Construction, MissingMaterialsAreRedAndLeadToTheExchangeUnlessTheyAreBought) {
  auto& dialog = OpenDialog(NewFarm());
  const BuildNeedItem& steel = *dialog.NeedItems.Rows()[0];
  // Name with the amount needed, stock, and shortage at its unit price: 5 needed less 3 in stock
  // leaves 2, at the config's price of 3.
  EXPECT_EQ(Row(steel), (std::vector<std::string>{"钢材x5", "3", "2@3"}));
  EXPECT_EQ(Row(*dialog.NeedItems.Rows()[1]), (std::vector<std::string>{"玻璃x2", "0", "2@4.5"}));
  EXPECT_EQ(steel.库存.GetColor(), ColorUtils::GetTextColorByLevel(TextColor::红色));
  // What is missing, at config prices: 2 × 3 + 2 × 4.5 = 15.
  EXPECT_EQ(dialog._jys_money.Get(), "¥15.00");
  EXPECT_EQ(dialog._ck_money.Get(), "¥9.00");
  // The whole need, in stock or not, at the trade records' prices: 5 × 3.5 + 2 × 5 = 27.5.
  EXPECT_EQ(dialog._all_money.Get(), "¥27.5");
  EXPECT_FALSE(dialog._提交升级.IsActiveSelf());

  // The first of the missing materials, in the type's order.
  Tap(dialog._购买缺少材料);
  EXPECT_EQ(TradePanel::Gid, kSteel);
  EXPECT_EQ(dialog.need_num, 2);
  UIPanel::ClosePanel();
  Settle();
  // Drops whatever was sent while the exchange was open, so that the empty check below speaks only
  // of the auto-buy switch.
  tap.TakeRequests();

  Tap(dialog._自动进货);
  EXPECT_TRUE(BuildUpPanel::IsAutoBuy());
  EXPECT_TRUE(dialog._自动进货GO.IsActiveSelf());
  // `steel` was bound before the switch, so this also relies on the row object being kept when the
  // dialog updates.
  EXPECT_EQ(steel.名称.GetColor(), ColorUtils::GetTextColorByLevel(TextColor::浅白));
  EXPECT_TRUE(dialog._提交升级.IsActiveSelf());
  EXPECT_FALSE(dialog._购买缺少材料.IsActiveSelf());
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());

  Tap(dialog._自动进货);
  // With auto-buy off again, the stock alone must suffice: 3 + 2 = 5 steel, added up over two
  // records, and 2 glass, exactly what is needed.
  test::Feed(wire::Goods{.Id = 2, .Cid = 1, .Gid = kSteel, .Num = 2},
             wire::Goods{.Id = 3, .Cid = 1, .Gid = kGlass, .Num = 2});
  EXPECT_TRUE(dialog._提交升级.IsActiveSelf());
}

TEST_F(Construction, OnlyASuccessEndsTheDialogAndTheCatalogue) {
  UIPanel::Open<BuildNewPanel>().InitShow(kPlot);
  auto& dialog = OpenDialog(NewFarm());
  // The stock does not cover the farm, so without auto-buy the submit button would be hidden.
  Tap(dialog._自动进货);
  Tap(dialog._提交升级);
  // The second tap must not order a second farm: of the two requests caught, just one is a
  // `BuildingAdd`.
  Tap(dialog._提交升级);
  const std::vector<Msg> sent = tap.TakeRequests();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0].Cmd, Cmd::BuildingAdd);
  EXPECT_EQ(sent[0].Num, 1);
  ASSERT_TRUE(sent[0].DBTables);
  EXPECT_EQ(sent[0].DBTables->Buildings.at(0), (wire::Building{.Cid = 1, .X = kPlot, .Bid = kFarm}));
  EXPECT_EQ(sent[1].Cmd, Cmd::GoodsLoadAll);

  // The refusal carries a building record as a success would, so the dialog has to go by `Param`
  // and not by the presence of a record.
  Msg refusal =
      test::MsgWith(Cmd::BuildingAdd, wire::Building{.Id = 8, .Cid = 1, .X = 3, .Bid = kFarm, .Lv = 1});
  refusal.Param = Param::Error;
  refusal.Message = "现金不足";
  test::Deliver(refusal);
  Settle();
  EXPECT_EQ(UIPanel::Top(), &dialog);
  EXPECT_FALSE(Shows("建造成功!"));

  test::Deliver(
      test::MsgWith(Cmd::BuildingAdd, wire::Building{.Id = 9, .Cid = 1, .X = kPlot, .Bid = kFarm, .Lv = 1}));
  EXPECT_TRUE(Shows("建造成功!"));
  // No panel is left, so the success closed the catalogue beneath the dialog as well.
  EXPECT_EQ(UIPanel::Top(), nullptr);
}

TEST_F(Construction, ABusyOrVanishedBuildingIsNotSent) {
  auto& dialog = OpenDialog(OwnFarm(1, [](wire::Building& b) {
    b.Act = static_cast<int>(BAct::Make);
    b.Overtime = kNoon + 1;
  }));
  // Set while the dialog is already open. The two taps switch it off and on again, which leaves it
  // on and the order possible despite the missing materials.
  GM::SetAutoBuy(0, 0, true);
  Tap(dialog._自动进货);
  Tap(dialog._自动进货);
  Tap(dialog._提交升级);
  EXPECT_TRUE(Shows("当前建筑在忙"));
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());

  UIPanel::ClosePanel();
  Settle();
  // A null building is a valid argument: the dialog closes itself and leaves a message box in its
  // place.
  UIPanel::Open<BuildUpPanel>().InitShow(nullptr);
  Settle();
  EXPECT_EQ(UIPanel::Top(), UIPanel::Existing<ShowMsgPanel>());
  EXPECT_TRUE(Shows("建筑已经不存在了"));
  EXPECT_TRUE(UIPanel::IsClose(typeid(BuildUpPanel)));
}

TEST_F(Construction, SpeedingUpCostsAGoldForEachMinuteBegun) {
  // Minutes are rounded up: 61 seconds cost 2 gold, 60 and 1 cost 1, and 0 costs nothing.
  for (const auto& [left, gold] : {std::pair{61, 2}, {60, 1}, {1, 1}, {0, 0}}) {
    EXPECT_EQ(BuildUp::SpeedUpGold(*OwnFarm(1, [left](wire::Building& b) { b.Overtime = kNoon + left; })),
              gold)
        << left;
  }
  const auto building = OwnFarm(2, [](wire::Building& b) {
    b.Act = static_cast<int>(BAct::Build);
    b.Starttime = kNoon - 59;
    b.Overtime = kNoon + 61;
  });
  BuildPanel* window = UIPanel::Open<BuildPanel>().InitShow(building);
  ASSERT_NE(window, nullptr);
  window->Page(0);
  Settle();
  BuildUp& page = window->概况.建筑状态显示.施工;
  EXPECT_TRUE(page.IsActiveSelf());
  EXPECT_EQ(page.VPBar.text_value.Get(), "还剩:1分钟1秒");

  Tap(page.金币加速);
  EXPECT_TRUE(Shows("当前加速大约需要 2 金币"));
  Confirm();
  Tap(page.取消升级);
  EXPECT_TRUE(Shows("你确定要取消吗?"));
  Confirm();
  // Both requests name the building by its id in `Num`, and each goes out once, in the order of
  // the taps.
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::BuildQuickly, .Num = kOwnFarm},
                                              wire::Msg{.Cmd = Cmd::BuildTaskDel, .Num = kOwnFarm}));

  // The building window shows its pages again on the newer record.
  OwnFarm(2);
  EXPECT_FALSE(page.IsActiveSelf());
}

TEST_F(Construction, TheCatalogueOffersEachGroupByPriceAndLocksWhatTheLevelDoesNotOpen) {
  // Ids, `Mod`, price and needed level. Types 30 and 56, with `Mod` 5 and 15, belong to no group
  // and must not appear, cheap as they are.
  for (const auto& [id, mod, money, lv] : {std::tuple{36, 1, 300, 1},
                                           {26, 4, 900, 5},
                                           {50, 8, 800, 1},
                                           {51, 9, 700, 1},
                                           {52, 11, 600, 1},
                                           {53, 12, 600, 1},
                                           {54, 13, 100, 1},
                                           {55, 14, 12000, 1},
                                           {30, 5, 50, 1},
                                           {56, 15, 50, 1},
                                           {20, 2, 40, 1},
                                           {12, 3, 30, 1}}) {
    test::Feed(wire::BuildConfig{.Id = id,
                                 .Name = "类型",
                                 .Img = "mine",
                                 .Money = static_cast<float>(money),
                                 .Mod = mod,
                                 .Infos = "7x12000",
                                 .NeedLv = lv});
  }
  auto& catalogue = UIPanel::Open<BuildNewPanel>();
  catalogue.InitShow(kPlot);
  Settle();
  const auto shown = [&catalogue] {
    std::vector<int> ids;
    for (const auto& type : catalogue.bCfgs) ids.push_back(type->Id);
    return ids;
  };
  // One list for each button, by rising price: the last runs 100, 600, 600, 700, 800, 900, 12000.
  // Types 52 and 53 cost the same and stand in order of id.
  const std::vector<std::vector<int>> groups{{36}, {kFarm}, {12}, {20}, {54, 52, 53, 51, 50, 26, 55}};
  for (int group = 0; group < BuildNewPanel::kGroups; ++group) {
    Tap(*catalogue._Btns.at(static_cast<size_t>(group)));
    EXPECT_EQ(shown(), groups.at(static_cast<size_t>(group))) << group;
    EXPECT_TRUE(catalogue._Btns.at(static_cast<size_t>(group))->IsSelected());
  }
  const BuildNewItem& centre = *catalogue._Scroll.Rows().back();
  EXPECT_EQ(centre._Money.Get(), "¥12,000");
  EXPECT_EQ(centre._NeedNum0.Get(), "x12,000");
  // `Infos` names a single material here, so the second material's place is hidden.
  EXPECT_FALSE(centre._NeedNum1.IsActiveSelf());

  // Row 5 is type 26, which needs level 5 while the company has 4.
  BuildNewItem& salesOffice = *catalogue._Scroll.Rows().at(5);
  EXPECT_TRUE(salesOffice.LockObj.IsActiveSelf());
  EXPECT_FALSE(centre.LockObj.IsActiveSelf());
  Tap(salesOffice.button);
  EXPECT_TRUE(Shows("暂时无法建造"));
  EXPECT_EQ(UIPanel::Existing<ShowMsgPanel>()->_message.Get(), "暂时无法建造\n你将在Lv5时解锁");
  UIPanel::ClosePanel();

  // Reopened on another plot, it shows the same group.
  UIPanel::ClosePanel();
  Settle();
  UIPanel::Open<BuildNewPanel>().InitShow(3);
  Settle();
  // `catalogue` is still the reference from the first opening, so this counts on the panel object
  // being reused when it is opened again.
  EXPECT_EQ(shown(), groups.back());
  Tap(catalogue._Scroll.Rows().front()->button);
  auto* dialog = UIPanel::Existing<BuildUpPanel>();
  ASSERT_EQ(UIPanel::Top(), dialog);
  EXPECT_EQ(dialog->_name.Get(), "类型");
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
}

TEST_F(Construction, AStoredBuildingIsPlacedOnThePlot) {
  // An `X` of -1 means stored. Buildings 21 and 22 are, while 23 stands on plot 1 and must be left
  // out of the list. The level equals the id, so a row's level tells which building it shows.
  for (const int id : {21, 22, 23}) {
    test::Feed(
        wire::Building{.Id = id, .Cid = 1, .X = id == 23 ? 1 : -1, .Bid = kFarm, .Lv = id, .Bname = "东坡"});
  }
  auto& window = UIPanel::Open<BuildMovePanel>();
  window.InitShow(kPlot);
  Settle();
  ASSERT_EQ(window.tool.Count(), 2);
  const BuildMoveItem& first = *window.tool.Rows().front();
  // The title is the type's name, not the building's own `Bname`.
  EXPECT_EQ(first.title.Get(), "农场");
  EXPECT_EQ(first.lv.Get(), "Lv21");

  Tap(first.button);
  // `Nums` holds the building's id and then the plot it goes to.
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildingModify, .Num = 99, .Nums = {21, kPlot}}));
  test::Deliver(
      test::MsgWith(Cmd::BuildingModify, wire::Building{.Id = 21, .Cid = 1, .X = kPlot, .Bid = kFarm}));
  EXPECT_TRUE(Shows("搬迁成功"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  // The other stored building has not moved.
  EXPECT_EQ(Building::Get(22)->X, -1);
}

using PlotTaps = test::MapFixture;

// The same tap on the same plot is made twice; only the stored building delivered in between
// changes which panel opens.
TEST_F(PlotTaps, AnEmptyOpenPlotOffersTheStoredBuildingsBeforeTheCatalogue) {
  test::TapPlot(*this, 2);
  EXPECT_EQ(UIPanel::Top(), UIPanel::Existing<BuildNewPanel>());
  EXPECT_EQ(UIPanel::Existing<BuildNewPanel>()->x, 2);
  UIPanel::ClosePanel();
  Settle();

  test::Deliver(
      test::MsgWith(Cmd::BuildingModify, wire::Building{.Id = 50, .Cid = 1, .X = -1, .Bid = kFarm, .Lv = 1}));
  test::TapPlot(*this, 2);
  EXPECT_EQ(UIPanel::Top(), UIPanel::Existing<BuildMovePanel>());
}

}  // namespace
}  // namespace game
