/*
 * Drives the company overview, ledger and profile windows and reads the results from their
 * widgets. Most tests feed the caches, open a window on a clock fixed at noon of day 10, and
 * answer its requests by hand through `server`, so the state before a reply can be checked too.
 * The last two use an established company instead and reach the windows by tapping captions.
 */
#include "account/model/Company.h"
#include "account/model/Financial.h"
#include "account/model/TaptapUtils.h"
#include "account/view/company/CompanyPanel.h"
#include "account/view/ledger/CompanyFinancialInfoPanel.h"
#include "account/view/ledger/CompanyFinancialPanel.h"
#include "account/view/profile/CpyOtherRePanel.h"
#include "base/Format.h"
#include "shell/GT.h"
#include "support/Caches.h"
#include "support/JourneyTest.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

/// 2024-01-10, which is day 10.
constexpr int kToday = 10;
// Days count from 1 and game time from 0, so day 10 starts after nine whole days.
constexpr int kMidnight = (kToday - 1) * kSecondsPerDay;
constexpr int kNoon = kMidnight + kSecondsPerDay / 2;

/// Company 1 at noon, with a server that answers only when told to.
class CompanyScreens : public UiTest {
 protected:
  CompanyScreens() {
    SetGameTime(kNoon);
    Company::Cid = 1;
    Feed(wire::Company{.Id = 1, .Name = "晨光实业"});
  }

  template <class Window>
  Window& Open() {
    auto& window = UIPanel::Open<Window>();
    Settle();
    return window;
  }

  // Ids rise by one with each call, and every entry belongs to company 1, the player's own.
  void Enter(LType kind, std::int64_t money, int time = kNoon, const std::string& details = {}) {
    Feed(wire::CompanyLog{.Id = ++entries_,
                          .Cid = 1,
                          .Ltype = static_cast<int>(kind),
                          .Money = money,
                          .Info = "条目",
                          .Ltime = time,
                          .Details = details});
  }

  FakePlatform device;
  Wiretap server;

 private:
  int entries_ = 0;
};

// The percentage is taken from the size of the earlier value, so going from -100 to -50 is +50%,
// not -50%. From 0 there is nothing to divide by, and a change counts as 100% either way. The
// colour passed in is used for falls.
TEST(CompanyOverview, AChangeIsWrittenWithTheSignOfTheDifference) {
  const struct {
    std::int64_t cur, prev;
    const char* text;
  } cases[] = {
      {100, 100, "<color=#C6C5C1>0 (0.00%)</color>"},
      {150, 100, "+50.0 (+50.00%)"},
      {80, 100, "<color=#FF0000>-20.0 (-20.00%)</color>"},
      {-50, -100, "+50.0 (+50.00%)"},
      {100, 0, "+100 (+100.00%)"},
      {-100, 0, "<color=#FF0000>-100 (-100.00%)</color>"},
  };
  for (const auto& [cur, prev, text] : cases)
    EXPECT_EQ(CompanyPanel::_GetStringPs(cur, prev, "FF0000"), text);
}

TEST_F(CompanyScreens, TheOverviewComparesTodayWithYesterdayOnceTheRecordsArrive) {
  auto& overview = Open<CompanyPanel>();
  EXPECT_EQ(server.TakeRequest().Cmd, Cmd::FinancialLoadAll);
  // No record has arrived yet, so there is no change to show.
  EXPECT_EQ(overview._总计1.Get(), "0%");

  server.Reply(
      MsgWith(Cmd::FinancialLoadAll,
              wire::Financial{.Id = 1, .Cid = 1, .Days = kToday - 1, .Cv = 150'000'000, .MoneyBank = -400},
              wire::Financial{.Id = 2,
                              .Cid = 1,
                              .Days = kToday,
                              .Cv = 120'000'000,
                              .CvBuild = 700,
                              .Money = 500,
                              .MoneyBank = -300}));

  EXPECT_EQ(overview._流动资产.Get(), "500");
  EXPECT_EQ(overview._非流动资产.Get(), "700");
  EXPECT_EQ(overview._债务.Get(), "300");
  // The debt went from 400 to 300, and -100 / 400 is -25%. A falling debt is green, while the
  // falling total below is red.
  EXPECT_EQ(overview._债务1.Get(), "<color=#00FF00>-100 (-25.00%)</color>");
  // 120,000,000 - 150,000,000 is -30,000,000, written as -3,000万, and that is 20% of yesterday's
  // value.
  EXPECT_EQ(overview._总计1.Get(), "<color=#FF0000>-3,000.00万 (-20.00%)</color>");

  const ui::Chart::Series& week = overview.cpyChart.chart.Get();
  ASSERT_THAT(week.points, SizeIs(7));
  // The week runs from day 4 to day 10, and a day before the first record is drawn as 0.
  // Yesterday's 150,000,000 becomes 1.5 in units of 亿.
  EXPECT_EQ(week.points[0], (ui::Chart::Point{"01月04日", 0}));
  EXPECT_EQ(week.points[5], (ui::Chart::Point{"01月09日", 1.5F}));
  EXPECT_EQ(week.points[6], (ui::Chart::Point{"01月10日", 1.2F}));
  EXPECT_EQ(std::pair(week.minimum, week.maximum), std::pair(0.0F, 2.0F));
  EXPECT_THAT(overview.cpyChart._价值单位.Get(), EndsWith("亿"));
}

TEST_F(CompanyScreens, TheChartStartsAboveZeroWhenItsFirstDayIsKnown) {
  Feed(wire::Financial{.Id = 1, .Cid = 1, .Days = kToday - 6, .Cv = 50'000'000},
       wire::Financial{.Id = 2, .Cid = 1, .Days = kToday, .Cv = 100'000'000});
  const CpyChart& chart = Open<CompanyPanel>().cpyChart;
  EXPECT_THAT(chart._价值单位.Get(), EndsWith("万"));
  // In 万 the two values are 5,000 and 10,000, and the axis leaves room on both sides. The days
  // between them have no record, yet they do not pull the minimum down to 0.
  EXPECT_EQ(std::pair(chart.chart.Get().minimum, chart.chart.Get().maximum), std::pair(4000.0F, 11000.0F));
}

TEST_F(CompanyScreens, TheRankIsAskedForUntilItIsBelowAThousand) {
  const auto shownFor = [this](int place) {
    // The community's rank counts from 0, the shown place from 1.
    device.community->rank = place - 1;
    const std::string shown = Open<CompanyPanel>().排名文本.Get();
    UIPanel::ClosePanel();
    Settle();
    return shown;
  };
  EXPECT_EQ(shownFor(5), "排名: #10000+");
  TaptapUtils::LoginAsync({});
  EXPECT_EQ(shownFor(1000), "排名: #1000");
  EXPECT_EQ(shownFor(999), "排名: #999");
  // Place 999 was below a thousand and is kept, so the new place 5 is not picked up even by a
  // fresh showing. The calls above must therefore stay in this order.
  EXPECT_EQ(shownFor(5), "排名: #999");
}

TEST_F(CompanyScreens, TheLedgerShowsAHundredRowsButSumsThemAll) {
  // These fall exactly on midnight and already count as today: 250 x 10 gives the 2,500 expected
  // below.
  for (int i = 0; i < 250; ++i) Enter(LType::零售, 10, kMidnight);
  Enter(LType::工资, -300);
  Enter(LType::零售, 700, kMidnight - 1);
  // Time 0 is day 1, yet the amount is expected in 昨日支出: that sum also takes in entries older than
  // yesterday.
  Enter(LType::工资, -900, 0);

  auto& ledger = Open<CompanyFinancialPanel>();
  EXPECT_EQ(ledger.tool.Count(), 100);
  // The newest entry, the -300 from noon, comes first.
  EXPECT_EQ(ledger.tool.Rows().front()->_date.Get(), "01/10");
  EXPECT_EQ(ledger.tool.Rows().front()->_money.Get(), "<color=#FF0000>-¥300</color>");
  EXPECT_THAT((std::vector{ledger.昨日收入.Get(), ledger.昨日支出.Get(), ledger.今日收入.Get(),
                           ledger.今日支出.Get()}),
              ElementsAre("700", "-900", "2,500", "-300"));
}

TEST_F(CompanyScreens, TheLedgerLoadsOnceAndMarksTheTabThatItLists) {
  for (const LType kind : {LType::None, LType::建筑, LType::其他, LType::销货, LType::银行}) Enter(kind, 1);
  auto& ledger = Open<CompanyFinancialPanel>();
  EXPECT_EQ(server.TakeRequest().Cmd, Cmd::CompanyLogLoadAll);

  Tap(ledger._其他);
  EXPECT_EQ(ledger.tool.Count(), 4);
  EXPECT_FALSE(ledger._全部.IsSelected());

  server.Reply(MsgWith(Cmd::CompanyLogLoad, wire::CompanyLog{.Id = 9}));
  // The reply adds a sixth entry and puts the ledger back on 全部, although 其他 was chosen.
  EXPECT_EQ(ledger.tool.Count(), 6);
  EXPECT_TRUE(ledger._全部.IsSelected());

  Tap(ledger._建筑);
  EXPECT_EQ(ledger.tool.Count(), 1);
  Tap(ledger.x);
  Settle();
  // The same window object is shown again, so `ledger` stays valid and the checks below read the
  // new showing.
  Open<CompanyFinancialPanel>();
  EXPECT_EQ(ledger.tool.Count(), 6);
  EXPECT_TRUE(ledger._全部.IsSelected());
  EXPECT_FALSE(ledger._建筑.IsSelected());
  // The second showing finds the log already loaded and sends nothing.
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(CompanyScreens, TheStatementGroupsTodaysEntriesInEitherTimeBase) {
  constexpr int kUnixEpochOffset = 1'704'038'358;
  Enter(LType::销货, 1000, kMidnight);
  // This is the midnight that ends today, and the statement still includes it; the 5000 from one
  // second before today is left out.
  Enter(LType::市场, -400, kMidnight + kSecondsPerDay);
  Enter(LType::利息, 30, kUnixEpochOffset + kNoon);
  Enter(LType::税费, -20);
  Enter(LType::工资, -100);
  Enter(LType::零售, 5000, kMidnight - 1);

  auto& ledger = Open<CompanyFinancialPanel>();
  Tap(ledger.财务报表);
  std::vector<std::string> amounts;
  for (const InfoLine* line : BaseMono::GetComponentsInChild1<InfoLine>(ledger.报表对象))
    amounts.push_back(line->信息.Get());
  // The last line is the sum 1000 - 400 + 30 - 20 - 100 = 510. The 市场 amount is shown without its
  // sign but still lowers the sum.
  EXPECT_THAT(amounts,
              ElementsAre("¥1,000", "¥400", "¥0", "¥0", "¥0", "¥0", "-¥20.00", "¥30.0", "-¥100.0", "¥510"));
  EXPECT_FALSE(ledger.日志统计.IsActive());

  Tap(ledger.财务日志);
  EXPECT_TRUE(ledger.日志统计.IsActive());
  EXPECT_FALSE(ledger.报表对象.IsActive());
}

TEST_F(CompanyScreens, AnEntryWithUnreadableDetailsOpensWithItsHeaderAlone) {
  for (const LType kind : {LType::生产, LType::市场, LType::销货, LType{77}})
    Enter(kind, 500, kNoon, "{<img src=x>");
  auto& ledger = Open<CompanyFinancialPanel>();
  for (const FinItem* row : ledger.tool.Rows()) {
    Tap(*row);
    Settle();
    // The cast to a reference throws if another window is on top, so the test stops here instead
    // of reading the wrong one.
    auto& details = dynamic_cast<CompanyFinancialInfoPanel&>(*UIPanel::Top());
    EXPECT_EQ(details._log.Get(),
              Format("条目#{0}\n\n<b>时间:</b> 2024/01/10 12:00:00\n<b>金额:</b> ¥500\n", row->log->Id));
    Tap(details.x);
    Settle();
  }
  EXPECT_EQ(UIPanel::Top(), &ledger);
}

TEST_F(CompanyScreens, TheProfileNeverShowsOneCompanyWhileActingOnAnother) {
  auto& profile = Open<CpyOtherRePanel>();
  profile.InitShow(1);
  server.Reply(MsgWith(Cmd::CompanyLoadOther, wire::Financial{.Id = 1, .Cid = 1, .Cv = 800}));
  Settle();
  EXPECT_EQ(profile.数字ID.Get(), "1000000001");
  EXPECT_EQ(profile.公司价值.信息.Get(), "800");
  // One's own company can be renamed but not blocked; for company 2 below it is the other way
  // round.
  EXPECT_FALSE(profile.拉黑.IsActive());

  Feed(wire::Company{.Id = 2, .Name = "金穗农业"});
  profile.InitShow(2);
  Settle();
  EXPECT_FALSE(Shows("晨光实业"));
  // No figures for company 2 have arrived, so the field has to be empty rather than keep the 800
  // of company 1.
  EXPECT_EQ(profile.公司价值.信息.Get(), "");
  EXPECT_FALSE(profile.改名按钮.IsActive());

  // Discards what was sent so far, so that the next request taken is the one from the tap.
  server.TakeRequests();
  Tap(profile.拉黑);
  // The 2 in Nums is the company now shown, which proves that the tap does not act on company 1.
  EXPECT_EQ(server.TakeRequest(), (wire::Msg{.Cmd = Cmd::CompanyModify, .Num = 3, .Nums = {2, 0}}));
}

TEST_F(CompanyScreens, TheProfileOfAnUnknownCompanyCloses) {
  // Nothing with id 404 was fed, so InitShow fails, closes its own window and asks the server for
  // nothing.
  EXPECT_FALSE(Open<CpyOtherRePanel>().InitShow(404));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_TRUE(Shows("信息错误"));
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

using CompanyJourney = EstablishedTest;

TEST_F(CompanyJourney, EveryTabOfTheLedgerHasEntries) {
  TapText("公司");
  Settle();
  TapText("财务");
  Settle();
  auto& ledger = dynamic_cast<CompanyFinancialPanel&>(*UIPanel::Top());
  // The tabs are collected from the window, so one added to tfBtns is checked here without a
  // change to the test.
  for (const Vbutton* tab : BaseMono::GetComponentsInChild1<Vbutton>(ledger.tfBtns)) {
    Tap(*tab);
    EXPECT_TRUE(tab->IsSelected()) << tab->Name();
    EXPECT_GT(ledger.tool.Count(), 0) << tab->Name();
  }
}

TEST_F(CompanyJourney, RenamingCostsGoldAndShowsInProfileAndHeader) {
  // Read before the renaming, since the price of 200 is checked as a difference.
  const int gold = Company::Self()->Gold;
  TapText(Company::Self()->Name);
  Settle();
  auto& profile = dynamic_cast<CpyOtherRePanel&>(*UIPanel::Top());
  Type(profile.名字输入框, "海风商行");
  Tap(profile.改名按钮);
  Settle();
  EXPECT_EQ(profile.公司名称.Get(), "海风商行");
  EXPECT_EQ(Company::Self()->Gold, gold - 200);

  // The profile shows the new name as well, so it is closed first to make sure that the header has
  // it.
  Tap(profile.x);
  Settle();
  EXPECT_TRUE(Shows("海风商行"));
}

}  // namespace
}  // namespace game::test
