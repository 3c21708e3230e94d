/*
 * Opens the building window on a building fed into the caches and checks its tabs, figures,
 * dialogs and requests. Most tests follow one path: put building 1 on the map, open the window at
 * a tab, read or tap its controls, then compare the message the wiretap took. Where the window has
 * to react to the server, the test replies through the same wiretap and settles before it looks
 * again. The game clock is fixed at kNow, so times and amounts that depend on it can be worked out
 * in advance.
 */
#include <QSignalSpy>

#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "account/view/settings/SysPanel.h"
#include "base/Format.h"
#include "base/WallClock.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/construction/BuildUpPanel.h"
#include "city/view/land/BuildLandPanel.h"
#include "shell/GT.h"
#include "shell/dialogs/ChoiceBoxPanel.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "support/Caches.h"
#include "support/UiTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Start, check and end times of the buildings are given relative to this moment.
constexpr int kNow = 1'000'000;
constexpr int kApple = 2;

// The numbers are the ids of the building types, which a building carries as its Bid. The
// constructor below gives each of them its Mod, name and wages.
enum Kind {
  kFarm = 39,
  kShop = 36,
  kMine = 12,
  kRestaurant = 30,
  kApartments = 51,
  kCentre = 53,
  kStorage = 56
};

class BuildingWindow : public test::UiTest {
 protected:
  BuildingWindow() {
    test::SetGameTime(kNow);
    Company::Cid = 1;
    // BuildLvAll is 10 whatever the fed building's own level, which the test of the managers'
    // share relies on.
    test::Feed(wire::Company{.Id = 1, .Lv = 3, .BuildLvAll = 10},
               wire::GoodsConfig{.Id = kApple, .Name = "苹果", .Img = "apple"});
    for (const auto& [id, mod, name, wages] : {std::tuple{kFarm, 0, "农场", 4000.0F},
                                               {kShop, 1, "生鲜商店", 3000.0F},
                                               {kMine, 3, "矿场", 8000.0F},
                                               {kRestaurant, 5, "餐馆", 7000.0F},
                                               {kApartments, 9, "公寓楼", 40000.0F},
                                               {kCentre, 12, "生产中心", 15.0F},
                                               {kStorage, 15, "仓储中心", 10.0F}}) {
      wire::BuildConfig type{.Id = id, .Img = "farm-lvl1"};
      std::tie(type.Mod, type.Name, type.Wages, type.Btime) = std::tuple{mod, name, wages, 1};
      test::Feed(type);
    }
    // Plots 0 to 9 have Lv 1, within the company's Lv of 3; the others have Lv 9, which is beyond
    // it.
    for (int plot = 0; plot < 30; ++plot) test::Feed(wire::LandCfg{.Id = plot, .Lv = plot < 10 ? 1 : 9});
  }

  /// Building 1 on plot 0; `change` sets what the test is about.
  static Ref<Building> Put(Kind type, const std::function<void(wire::Building&)>& change = {}) {
    wire::Building building{.Id = 1, .Cid = 1, .Bid = type, .Lv = 2};
    // Begun ten minutes ago, last checked one minute ago and due in ten minutes.
    std::tie(building.Starttime, building.Checktime, building.Overtime) =
        std::tuple{kNow - 600, kNow - 60, kNow + 600};
    // Runs after the defaults, so a test can override any of them. As the id stays 1 in these
    // tests, putting another building replaces the one before.
    if (change) change(building);
    test::Feed(building);
    return Building::Get(building.Id);
  }

  // The window object outlives ClosePanel, so a reference to one of its parts still holds after
  // the window has been opened again. InitShow returns null for a building it will not show; such
  // buildings are tested without this helper.
  BuildPanel& Open(const Ref<Building>& b, int page = 0) {
    BuildPanel* window = UIPanel::Open<BuildPanel>().InitShow(b);
    EXPECT_NE(window, nullptr);
    window->Page(page);
    Settle();
    return *window;
  }

  BuildActionShow& Status() { return UIPanel::Existing<BuildPanel>()->概况.建筑状态显示; }

  /// The names of the status pages on show.
  std::vector<std::string> ShownStatus() {
    BuildActionShow& status = Status();
    std::vector<std::string> shown;
    // The fixed order of this list is the order of the returned names, so the result can be
    // compared with a plain list.
    for (PanelElement* page : std::initializer_list<PanelElement*>{&status.空闲, &status.施工, &status.销售,
                                                                   &status.生产, &status.餐厅, &status.零售,
                                                                   &status.增益建筑, &status.公寓建筑}) {
      if (page->IsActiveSelf()) shown.push_back(page->Name());
    }
    return shown;
  }

  // The message box comes up after the tap that asked for it, so the interface settles before the
  // button is looked up.
  void Confirm() {
    Settle();
    Tap(UIPanel::Existing<ShowMsgPanel>()->_确定);
  }

  std::string BoxText() { return UIPanel::Existing<ShowMsgPanel>()->_message.Get(); }

  test::Wiretap tap;
};

TEST_F(BuildingWindow, EachKindAndActShowsItsStatusPages) {
  struct Case {
    Kind type;
    BAct act;
    std::vector<std::string> pages;
  };
  // An idle centre or apartment house has its own page instead of the idle one, but construction
  // takes precedence over it. An act without a page, such as Sale, shows none at all.
  const Case cases[] = {
      {kFarm, BAct::None, {"空闲"}},
      {kFarm, BAct::Build, {"施工"}},
      {kFarm, BAct::Make, {"生产"}},
      {kShop, BAct::Sell, {"销售"}},
      {kShop, BAct::SellNew, {"零售"}},
      {kRestaurant, BAct::Food, {"餐厅"}},
      {kCentre, BAct::None, {"增益建筑"}},
      {kCentre, BAct::Buff, {"增益建筑"}},
      {kCentre, BAct::Build, {"施工"}},
      {kApartments, BAct::None, {"公寓建筑"}},
      {kApartments, BAct::Apartment, {"公寓建筑"}},
      {kApartments, BAct::Build, {"施工"}},
      {kFarm, BAct::Sale, {}},
  };
  for (const Case& c : cases) {
    // Goods and amount are set for every row, as several of the pages describe what is being made
    // or sold.
    const auto b = Put(c.type, [&](wire::Building& building) {
      building.Act = static_cast<int>(c.act);
      building.Gid = kApple;
      building.Allnum = 10;
    });
    Open(b);
    EXPECT_EQ(ShownStatus(), c.pages) << b->Name() << " " << static_cast<int>(c.act);
    // Closes the window so that the next row starts from a fresh opening and not from the pages
    // just shown.
    UIPanel::ClosePanel();
    Settle();
  }
}

TEST_F(BuildingWindow, EachKindShowsItsDetailsPage) {
  // A kind with no page shows the note in its place.
  const std::pair<Kind, std::vector<std::string>> cases[] = {
      {kShop, {"零售详情"}},     {kFarm, {"生产详情"}},  {kMine, {"生产详情"}},
      {kRestaurant, {"无详情"}}, {kStorage, {"无详情"}}, {kCentre, {"无详情"}}};
  for (const auto& [type, expected] : cases) {
    BuildXQing& details = Open(Put(type), 1).详情;
    std::vector<std::string> shown;
    for (PanelElement* page : std::initializer_list<PanelElement*>{&details.零售详情, &details.生产详情}) {
      if (page->IsActiveSelf()) shown.push_back(page->Name());
    }
    // The note is no page and has no active switch to ask, so its value of 1 stands for being
    // shown.
    if (details.无详情.Get() == 1) shown.emplace_back("无详情");
    EXPECT_EQ(shown, expected) << static_cast<int>(type);
    UIPanel::ClosePanel();
    Settle();
  }
}

// Hidden on the way, the page would be laid out anew each time.
TEST_F(BuildingWindow, ShowingTheDetailsAgainLeavesTheirPageAsItIs) {
  BuildPanel& window = Open(Put(kFarm), 1);
  // Attached after the page is on show, so it counts only what the repeated selection does. Hiding
  // and showing would give two signals, even though the end state is the same.
  const QSignalSpy toggles(&window.详情.生产详情, &ui::Node::activeChanged);
  window.Page(1);
  EXPECT_EQ(toggles.count(), 0);
  EXPECT_TRUE(window.详情.生产详情.IsActiveSelf());
}

// The first tab of a new window, or the tab shown last, would be made and drawn on the way.
TEST_F(BuildingWindow, AnOpenerThatSelectsATabShowsNoOtherOnTheWay) {
  // The window is fetched without being filled, so that the spy is in place before InitShow
  // selects a tab.
  BuildPanel& window = UIPanel::Open<BuildPanel>();
  const QSignalSpy overview(&window.概况, &ui::Node::activeChanged);
  // The tab is handed over with the building. Opening first and selecting afterwards would bring
  // up the overview in between.
  EXPECT_EQ(window.InitShow(Put(kShop), 1), &window);
  Settle();
  EXPECT_EQ(overview.count(), 0);
  EXPECT_EQ(window.PageIdx, 1);
  EXPECT_TRUE(window.详情.零售详情.IsActiveSelf());
}

TEST_F(BuildingWindow, ABuildingOffTheMapOrOnAClosedPlotIsNotShown) {
  // A building with a negative X has no plot, so there is nothing to open in its place either.
  EXPECT_EQ(UIPanel::Open<BuildPanel>().InitShow(Put(kFarm, [](wire::Building& b) { b.X = -1; })), nullptr);
  Settle();
  EXPECT_EQ(UIPanel::Top(), nullptr);
  // A gold plot that the company has not bought, as after its lease has run out.
  EXPECT_EQ(UIPanel::Open<BuildPanel>().InitShow(Put(kFarm, [](wire::Building& b) { b.X = 20; })), nullptr);
  Settle();
  // For a closed plot the land window takes over and has been given the plot's number, 20.
  EXPECT_EQ(UIPanel::Top(), UIPanel::Existing<BuildLandPanel>());
  EXPECT_EQ(BuildLandPanel::idx, 20);
  EXPECT_FALSE(UIPanel::Existing<BuildPanel>()->IsActiveSelf());
}

TEST_F(BuildingWindow, UpgradingOpensTheConstructionDialogButAPoorMineIsExploredFirst) {
  Tap(Open(Put(kFarm)).概况.建筑介绍.升级);
  Settle();
  EXPECT_EQ(UIPanel::Top(), UIPanel::Existing<BuildUpPanel>());
  // The first call closes the construction dialog, the second the building window beneath it.
  UIPanel::ClosePanel();
  UIPanel::ClosePanel();
  Settle();

  // This mine has no resource abundance yet, so the upgrade leads to a question instead of the
  // construction dialog.
  BuildPanel& window = Open(Put(kMine, [](wire::Building& b) { b.Lv = 1; }));
  Tap(window.概况.建筑介绍.升级);
  EXPECT_EQ(BoxText(),
            "当前资源丰度[0.00%]太低!\n无法升级,你需要先勘探!\n升级至少需要资源丰度75%"
            "以上\n因为升级之后无法再行勘探!"
            "\n是否跳转到详情页面勘探资源?");
  Confirm();
  EXPECT_EQ(UIPanel::Top(), &window);
  // Agreeing moves the same window to its details tab, where exploring is done; no upgrade has
  // been started.
  EXPECT_EQ(window.PageIdx, 1);
  EXPECT_TRUE(window.详情.生产详情.IsActiveSelf());
}

TEST_F(BuildingWindow, AWarningIsToastedOnceInTwoMinutes) {
  const auto b = Put(kFarm);
  b->Warning = "建筑空闲中..";
  Open(b);
  EXPECT_TRUE(Shows("建筑空闲中.."));
  UIPanel::ClosePanel();
  Settle();
  // Lets the first toast fade, so that a toast found later must be a new one.
  Step(5);
  ASSERT_FALSE(Shows("建筑空闲中.."));
  // 100 seconds are still within the two minutes. The 21 further down make it 121, and the warning
  // appears again.
  WallClock::Advance(100);
  Open(b);
  EXPECT_FALSE(Shows("建筑空闲中.."));
  UIPanel::ClosePanel();
  WallClock::Advance(21);
  Open(b);
  EXPECT_TRUE(Shows("建筑空闲中.."));
}

TEST_F(BuildingWindow, TheProductionBoxShowsWhatIsLeftAndTheUnitCost) {
  // The box works without a window around it; it gets its building from InitShow alone.
  BuildAction box(nullptr, "box");
  box.InitShow(Put(kFarm, [](wire::Building& b) {
    // 10 ordered and 7 done leave 3. The unit cost spreads goods and wages over the whole order:
    // (900 + 100) / 10 = 100.
    std::tie(b.Act, b.Gid, b.Allnum, b.Overnum, b.Cost, b.TaskWages, b.Quality) =
        std::tuple{3, kApple, 10, 7, 900, 100, 2};
  }));
  EXPECT_EQ(box._name.Get(), "苹果");
  EXPECT_EQ(box._description.Get(), "正在生产: 3\r\n产品品质: 2\r\n单位成本: ¥100.0");
  EXPECT_TRUE(box.持续运营.IsActiveSelf());
  EXPECT_EQ(box._timestr.Get(), "在" + GT::DateStr(kNow + 600) + "完成");
}

TEST_F(BuildingWindow, TheInformationShowsWagesAndTheShareOfManagers) {
  BuildInfo& info = Open(Put(kCentre)).概况.建筑介绍;
  EXPECT_EQ(info.工资.Get(), "15 金币/天");
  EXPECT_EQ(info.工人.Get(), "200");
  EXPECT_EQ(info.管理人员.Get(),
            GT::FNum(2.0F / 10 * static_cast<float>(Company::Self()->WorkerMgrNum()), 0));
  UIPanel::ClosePanel();

  // This record leaves BuildLvAll at 0. The share must then come out as 0 and not as a division by
  // zero.
  test::Feed(wire::Company{.Id = 1, .Lv = 3});
  Open(Put(kShop));
  // An ordinary building shows its wages as money per hour, a centre as gold per day.
  EXPECT_EQ(info.工资.Get(), GT::FMoney(Building::Get(1)->Wages()) + "/h");
  EXPECT_EQ(info.管理人员.Get(), "0");
}

TEST_F(BuildingWindow, ApartmentsShowTheRentOfAnHourAndSwitchTheLetting) {
  // Apartments use Allnum for a day number and not for an amount. A day 20 days back gives the 80%
  // occupancy checked below.
  const auto b = Put(kApartments, [](wire::Building& b) { b.Allnum = GT::Days() - 20; });
  BuildApartment& page = Open(b).概况.建筑状态显示.公寓建筑;
  EXPECT_EQ(page.入住率.Get(), "80.00%");
  EXPECT_EQ(page.租金.Get(), "¥112,000");
  // The profit is the rent less the building's wages.
  EXPECT_EQ(page.利润.Get(), GT::FMoney(112000 - b->Wages()));
  EXPECT_TRUE(page.开始.IsActiveSelf());
  EXPECT_FALSE(page.停止.IsActiveSelf());

  Tap(page.开始);
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildingModify, .Num = 8, .Nums = {1, 0, 1}}));
  // The answer carries a whole building, so type and level are repeated; fields left out would
  // arrive with their defaults.
  Msg started = test::MsgWith(Cmd::BuildingModify,
                              wire::Building{.Id = 1, .Cid = 1, .Bid = kApartments, .Lv = 2, .Act = 8});
  started.Message = "开始出租";
  tap.Reply(started);
  Settle();
  EXPECT_TRUE(Shows("开始出租"));
  // The window was not opened again: the answer alone has swapped the start button for the stop
  // button.
  EXPECT_TRUE(page.停止.IsActiveSelf());
  EXPECT_THAT(ShownStatus(), ElementsAre("公寓建筑"));
}

TEST_F(BuildingWindow, ACentreShowsItsEffectAndAsksTheGoldOfARenewal) {
  BuildWorkBuff& page = Open(Put(kCentre, [](wire::Building& b) {
                          std::tie(b.Lv, b.Act) = std::tuple{4, 7};
                        })).概况.建筑状态显示.增益建筑;
  EXPECT_EQ(page.建筑效果标题.Get(), "生产速度提升");
  EXPECT_EQ(page.建筑效果.Get(), "4%");
  // The gold grows with the level: 4 times the type's wage of 15. The renewal asks three times
  // that, 180, which matches the 3 in the request below.
  EXPECT_EQ(page.金币工资.Get(), "60");
  EXPECT_FALSE(page.消耗金币提醒.IsActiveSelf());
  EXPECT_TRUE(page.终止.IsActiveSelf());

  Tap(page.续费);
  EXPECT_EQ(BoxText(), "确定要续费吗?\n续费需要180金币");
  Confirm();
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildingModify, .Nums = {1, 3}}));

  UIPanel::ClosePanel();
  // An end time equal to the present counts as run out, so the reminder about gold appears and
  // there is nothing left to terminate.
  Open(Put(kStorage, [](wire::Building& b) { std::tie(b.Lv, b.Overtime) = std::tuple{3, kNow}; }));
  EXPECT_EQ(page.建筑效果标题.Get(), "自动买卖商品");
  EXPECT_EQ(page.建筑效果.Get(), "3条");
  EXPECT_TRUE(page.消耗金币提醒.IsActiveSelf());
  EXPECT_FALSE(page.终止.IsActiveSelf());
}

TEST_F(BuildingWindow, TheMoneyLogSumsTheLastTwoDays) {
  const auto b = Put(kFarm);
  JiluMB& log = Open(b, 3).记录;
  // Opening the tab is enough to ask the server for the building's log.
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::CompanyLogLoad, .Nums = {1}}));
  const auto entry = [](int id, int hoursAgo, std::int64_t money) {
    return wire::CompanyLog{.Id = id, .Money = money, .Ltime = kNow - hoursAgo * kSecondsPerHour, .Bid = 1};
  };
  // Entries 1 to 3 lie within the last 24 hours, 4 and 5 in the 24 before. Entry 6 is 50 hours
  // old: it is listed, so the count is 6, but its 9,000 goes into neither sum. Income and spending
  // are kept apart by sign.
  tap.Reply(test::MsgWith(Cmd::CompanyLogLoad, entry(1, 1, 500), entry(2, 2, -200), entry(3, 3, 0),
                          entry(4, 30, 700), entry(5, 30, -100), entry(6, 50, 9000)));
  Settle();
  EXPECT_EQ(log.tool.Count(), 6);
  EXPECT_EQ(log.texts[JiluMB::kLastIncome].Get(), "¥500");
  EXPECT_EQ(log.texts[JiluMB::kLastSpending].Get(), "¥200.0");
  EXPECT_EQ(log.texts[JiluMB::kEarlierIncome].Get(), "¥700");
  EXPECT_EQ(log.texts[JiluMB::kEarlierSpending].Get(), "¥100.0");
}

TEST_F(BuildingWindow, RenamingToTheSameNameSendsNothing) {
  BuildGaikuang& overview = Open(Put(kFarm)).概况;
  // The building has no name of its own, so the box starts with the name of its type, and that
  // counts as the present name.
  EXPECT_EQ(overview.改名输入框.Get(), "农场");
  Tap(overview.改名按钮);
  EXPECT_TRUE(Shows("名字相同,无需更改"));
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());

  Type(overview.改名输入框, "南岸农场");
  Tap(overview.改名按钮);
  EXPECT_EQ(tap.TakeRequest(),
            (wire::Msg{.Cmd = Cmd::BuildingModify, .Message = "南岸农场", .Num = 1991, .Nums = {1}}));
}

TEST_F(BuildingWindow, ADemolitionClosesTheBuildingWindowAndNoOther) {
  // Lies beneath the building window to show that the demolition closes one window and not the
  // whole stack.
  auto& below = UIPanel::Open<ChoiceBoxPanel>();
  below.InitShow({{"土地管理", {}}});
  Tap(Open(Put(kFarm)).概况.建筑介绍.拆除);
  EXPECT_EQ(BoxText(), "你确定要拆除建筑吗?\n拆除3级及以上建筑将会损失一部分材料!");
  Confirm();
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildingDel, .Num = 1}));
  Msg removed(Cmd::BuildingDel);
  // The answer names the building to be removed; the window closes on that, not on the
  // confirmation.
  TablesOf(removed).BuildingIds = {1};
  tap.Reply(removed);
  Settle();
  EXPECT_TRUE(Shows("拆除成功"));
  EXPECT_EQ(UIPanel::Top(), &below);
}

TEST_F(BuildingWindow, TheActBoxCancelsAndKeepsTheActGoing) {
  const auto b = Put(kShop, [](wire::Building& b) {
    std::tie(b.Act, b.Gid, b.Price, b.Allnum) = std::tuple{2, kApple, 12.5F, 40};
  });
  BuildAction& box = Open(b).概况.建筑状态显示.销售;
  // 40 pieces at 12.5 bring 500, less the wages still to come. These run for 660 seconds, from the
  // last check a minute ago to the end in ten minutes.
  EXPECT_EQ(box._description.Get(), Format("正在销售: 40 \r\n价格: 12.5 \r\n预计收入: {0}",
                                           GT::FMoney(12.5 * 40 - b->GetWagesByTime(660))));
  Tap(box.持续运营);
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildingModifyGoon, .Nums = {1, 10000}}));
  tap.Reply(test::MsgWith(Cmd::BuildingModifyGoon,
                          wire::Building{.Id = 1, .Cid = 1, .Bid = kShop, .Lv = 2, .Act = 2, .Goon = 10000}));
  Settle();
  // The mark follows the Goon value in the server's answer.
  EXPECT_TRUE(box.持续运营_选择.IsActiveSelf());

  Tap(box._取消按钮);
  EXPECT_EQ(BoxText(), "你确定要取消吗?");
  Confirm();
  // Cancelling goes out only after the confirmation, as a command of its own with the building's
  // id.
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildTaskDel, .Num = 1}));
}

TEST_F(BuildingWindow, TheRenameBoxFollowsTheSettingAsSoonAsTheSettingsClose) {
  BuildGaikuang& overview = Open(Put(kFarm)).概况;
  ASSERT_TRUE(overview.改名框.IsActiveSelf());
  // This button does not hide the box by itself but opens the settings at the page that holds the
  // switch.
  Tap(overview.关闭按钮);
  Settle();
  auto& settings = *UIPanel::Existing<SysPanel>();
  EXPECT_EQ(settings.PageIdx, 1);
  Tap(settings.buildings.单选框组[SysSelfMB::kRenameBox]);
  EXPECT_FALSE(DeviceSettings::建筑改名框());
  UIPanel::ClosePanel();
  // Nothing settles in between: closing the settings must update the window beneath at once.
  EXPECT_FALSE(overview.改名框.IsActiveSelf());
}

}  // namespace
}  // namespace game
