/*
 * Drives the plot window through taps and typed text, and checks the texts it shows, the requests
 * it sends and which windows stay open. The fixture fixes the clock and feeds a table of plots and
 * a company; a test then sets up gold, cash, leases or buildings and opens the window on a plot.
 * Reading the requests from the wiretap empties it, so a check sees just what was sent since the
 * one before.
 */
#include <limits>

#include "account/model/Company.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/land/BuildLandPanel.h"
#include "shell/GT.h"
#include "shell/dialogs/ChoiceBoxPanel.h"
#include "support/Caches.h"
#include "support/UiTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lease ends are given as offsets from this moment, so the remaining times come out exact.
constexpr int kNow = 90'000'000;
constexpr int kLease = 7;

/// The plots of the city: by level, eleven for gold, fifteen for cash, and the rest only to lease.
void FeedPlots() {
  for (int plot = 0; plot <= BuildLandGaikuangPage::kLastOpenPlot; ++plot) {
    wire::LandCfg row{.Id = plot};
    if (plot < LandCfg::GoldLandIdx) row.Lv = plot + 1;
    // Prices climb in even steps from the first plot of a range: plot 14 costs 100 gold and plot
    // 17 costs 100 * (17 - 13) = 400, while plot 25 costs 100,000 in cash and plot 27 costs
    // 300,000.
    if (plot >= LandCfg::GoldLandIdx && plot < LandCfg::MoneyLandIdx) row.Gold = 100 * (plot - 13);
    if (plot >= LandCfg::MoneyLandIdx && plot < 40) row.Money = 100'000 * (plot - 24);
    test::Feed(row);
  }
}

class PlotWindow : public test::UiTest {
 protected:
  PlotWindow() {
    test::SetGameTime(kNow);
    Company::Cid = 1;
    FeedPlots();
    SetCompany({});
  }

  /// The own company, with these changes.
  static void SetCompany(wire::Company company) {
    company.Id = 1;
    company.Lv = 40;
    // Zero counts as not given, so a test cannot ask for a company without gold or cash; it has to
    // name an amount that is merely too small.
    if (company.Gold == 0) company.Gold = 1000;
    if (company.Money == 0) company.Money = 1'000'000;
    test::Feed(company);
  }

  // Returns the page of a window object that outlives closing: tests keep this reference while
  // they close the window and open it again.
  BuildLandGaikuangPage& Open(int plot) {
    UIPanel::Open<BuildLandPanel>().InitShow(plot).Page(0);
    Settle();
    return UIPanel::Existing<BuildLandPanel>()->gaikuang;
  }

  /// Confirms the box on top and looks at what is still open.
  void Confirm() {
    TapText("确定");
    Settle();
  }

  // False while a message box lies on top, so tests confirm the box before they ask.
  bool WindowIsOpen() const { return UIPanel::Top() == UIPanel::Existing<BuildLandPanel>(); }

  test::Wiretap tap;
};

// The sale half of the page follows the range of the tapped plot, the lease half the tapped plot
// itself. The plot for sale is the first of the range plus the number bought: 14 + 3 = 17 for
// gold, 25 + 2 = 27 for cash. Plots beyond the cash range, such as 45 and 60, offer cash plots
// too. With 11 gold or 15 cash plots bought, the sum reaches 25 or 40, past the range, and nothing
// is for sale.
TEST_F(PlotWindow, OffersTheNextPlotOfTheTappedPlotsRange) {
  struct Case {
    int tapped;
    int goldBought;
    int cashBought;
    std::string plot;
    std::string price;
  };
  const Case cases[] = {
      {20, 3, 0, "17 号地", "400 金币"},
      {14, 0, 0, "14 号地", "100 金币"},
      {30, 0, 2, "27 号地", "¥300,000"},
      {45, 0, 2, "27 号地", "¥300,000"},
      {20, 11, 0, "", ""},
      {30, 0, 15, "", ""},
      {60, 0, 0, "25 号地", "¥100,000"},
      // A count of plots bought that reaches past every plot number.
      {20, std::numeric_limits<int>::max(), 0, "", ""},
      {30, 0, std::numeric_limits<int>::max(), "", ""},
  };
  for (const Case& c : cases) {
    SetCompany({.LandGold = c.goldBought, .LandMoney = c.cashBought});
    BuildLandGaikuangPage& page = Open(c.tapped);
    EXPECT_EQ(page.地块编号.Get(), c.plot) << c.tapped;
    EXPECT_EQ(page.买地价格.Get(), c.price) << c.tapped;
    EXPECT_EQ(page.买地.IsActiveSelf(), !c.plot.empty()) << c.tapped;
    EXPECT_EQ(page.地块编号租.Get(), std::to_string(c.tapped) + " 号地");
    EXPECT_EQ(page.租金.Get(), "100 (金币/天)");
    EXPECT_EQ(page.当前租约.Get(), "0");
    EXPECT_EQ(page.输入框.GetValue(), 3);
    EXPECT_TRUE(page.租地.IsActiveSelf());
    EXPECT_FALSE(page.退租.IsActiveSelf());
    UIPanel::ClosePanel();
    Settle();
  }
}

TEST_F(PlotWindow, APlotThatOpensByLevelOffersNothingButItsOwnLease) {
  // Leaves the texts of a plot for sale on the page, so the next opening has to clear them.
  Open(20);
  UIPanel::ClosePanel();
  BuildLandGaikuangPage& page = Open(5);
  // Plot 5 has level 6 in its row, and the box comes up even though the company is at level 40.
  EXPECT_TRUE(Shows("Lv6解锁"));
  Confirm();
  EXPECT_TRUE(WindowIsOpen());
  EXPECT_EQ(page.买地价格.Get(), "");
  EXPECT_EQ(page.地块编号.Get(), "");
  EXPECT_EQ(page.lcfg, nullptr);
  EXPECT_FALSE(page.买地.IsActiveSelf());
  EXPECT_FALSE(page.租地.IsActiveSelf());
  EXPECT_FALSE(page.退租.IsActiveSelf());

  UIPanel::ClosePanel();
  // An own lease brings the lease buttons back on a plot that opens by level, though the level box
  // still has to be confirmed first.
  test::Feed(wire::BuildLand{.Id = kLease, .Cid = 1, .X = 5, .Htime = kNow + 2 * kSecondsPerDay + 3600});
  Open(5);
  Confirm();
  EXPECT_EQ(page.当前租约.Get(), "2天1小时");
  EXPECT_TRUE(page.租地.IsActiveSelf());
  EXPECT_TRUE(page.退租.IsActiveSelf());
  Tap(page.租地);
  // The numbers are the plot and then the days, here the three that the input starts with.
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::BuildLandAdd, .Nums = {5, 3}}));
}

TEST_F(PlotWindow, LeasingCostsAHundredGoldADayAndOnlyFrom32To55) {
  // Five days cost 500 gold, a hundred more than this.
  SetCompany({.Gold = 400});
  BuildLandGaikuangPage& page = Open(40);
  Type(page.输入框.inputField, "5");
  Tap(page.租地);
  EXPECT_TRUE(Shows("你的金币不足:500"));
  Confirm();
  EXPECT_TRUE(WindowIsOpen());
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());

  // Thirty million days cost more gold than a 32-bit product can hold.
  SetCompany({.Gold = std::numeric_limits<int>::max()});
  Type(page.输入框.inputField, "30000000");
  Tap(page.租地);
  // Wrapped to 32 bits the cost would turn negative and look affordable. In full it exceeds even
  // the largest int, 2,147,483,647, which is all the gold this company has.
  EXPECT_TRUE(Shows("你的金币不足:3000000000"));
  Confirm();

  // Exactly the cost is enough, and the window that is already open goes by the new amount.
  SetCompany({.Gold = 500});
  Type(page.输入框.inputField, "5");
  Tap(page.租地);
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::BuildLandAdd, .Nums = {40, 5}}));
  Settle();
  EXPECT_EQ(UIPanel::Top(), nullptr);

  // The 500 gold still covers five days, so these refusals rest on the plot number: 20 lies below
  // the range for leasing and 56 above it.
  const std::pair<int, std::string> refused[] = {{20, "可租赁地块编号范围:"}, {56, "55号以上地块暂时锁定."}};
  for (const auto& [plot, text] : refused) {
    Tap(Open(plot).租地);
    EXPECT_TRUE(Shows(text)) << plot;
    Confirm();
    EXPECT_TRUE(WindowIsOpen());
    UIPanel::ClosePanel();
    Settle();
  }
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
}

TEST_F(PlotWindow, AnOwnLeaseIsExtendedWhereverItLies) {
  // The own lease ran out a minute ago and lies outside the range for new leases, yet it can be
  // extended. The other company's lease still has a minute to run.
  test::Feed(wire::BuildLand{.Id = kLease, .Cid = 1, .X = 20, .Htime = kNow - 60},
             wire::BuildLand{.Id = kLease + 1, .Cid = 2, .X = 21, .Htime = kNow + 60});
  Tap(Open(20).租地);
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::BuildLandAdd, .Nums = {20, 3}}));
  Settle();

  // Another company's lease is not the player's to extend.
  Tap(Open(21).租地);
  EXPECT_TRUE(Shows("可租赁地块编号范围:"));
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
}

TEST_F(PlotWindow, BuyingChecksTheGoldOrCashOfThePlotForSale) {
  // Two gold plots bought put plot 14 + 2 = 16 on sale for 300 gold, and four cash plots bought
  // put 25 + 4 = 29 on sale for 500,000. The company is first one short of each price, then has
  // exactly enough.
  SetCompany({.Gold = 299, .LandGold = 2, .LandMoney = 4});
  Tap(Open(20).买地);
  EXPECT_TRUE(Shows("你的金币不足300,无法购买16号土地"));
  Confirm();
  EXPECT_TRUE(WindowIsOpen());
  UIPanel::ClosePanel();

  SetCompany({.Money = 499'999, .LandGold = 2, .LandMoney = 4});
  Tap(Open(33).买地);
  EXPECT_TRUE(Shows("你的现金不足¥500,000,无法购买29号土地"));
  Confirm();
  EXPECT_TRUE(WindowIsOpen());
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
  UIPanel::ClosePanel();

  SetCompany({.Gold = 300, .Money = 500'000, .LandGold = 2, .LandMoney = 4});
  Tap(Open(20).买地);
  Settle();
  Tap(Open(33).买地);
  // Num tells the two purchases apart, 1 for gold and 0 for cash; the plot number is not part of
  // the request.
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::LandBuy, .Num = 1},
                                              wire::Msg{.Cmd = Cmd::LandBuy, .Num = 0}));
  EXPECT_TRUE(Shows("买地"));
  Settle();
  EXPECT_EQ(UIPanel::Top(), nullptr);

  // The company can pay for the cash plot on offer, so it is the tapped plot, 60, that gets the
  // purchase refused.
  Tap(Open(60).买地);
  EXPECT_TRUE(Shows("55号以上地块暂时锁定."));
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
}

TEST_F(PlotWindow, GivingUpAnEmptyLeaseClosesTheWindowBelowToo) {
  test::Feed(wire::BuildLand{.Id = kLease, .Cid = 1, .X = 40, .Htime = kNow + 3600});
  // With this window underneath, an empty stack at the end means that more than the plot window
  // was closed.
  UIPanel::Open<ChoiceBoxPanel>().InitShow({});
  Tap(Open(40).退租);
  // The request names the lease by its id, 7, not by its plot, 40.
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::BuildLandDel, .Num = kLease}));
  Settle();
  EXPECT_EQ(UIPanel::Top(), nullptr);
}

TEST_F(PlotWindow, GivingUpALeaseDemolishesItsBuildingFirst) {
  test::Feed(wire::BuildLand{.Id = kLease, .Cid = 1, .X = 40, .Htime = kNow + 3600},
             wire::Building{.Id = 9, .Cid = 1, .X = 40, .Bid = 1, .Lv = 1});
  Tap(Open(40).退租);
  EXPECT_TRUE(Shows("需要先拆除建筑"));
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
  // Taps without the settling that Confirm adds, so the two requests for the building are read
  // before the one for the lease follows.
  TapText("确定");
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::BuildTaskDel, .Num = 9},
                                              wire::Msg{.Cmd = Cmd::BuildingDel, .Num = 9}));
  EXPECT_TRUE(WindowIsOpen());
  // The lease is given up a moment after the demolition, and until then the window stays open.
  Step(0.12F);
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::BuildLandDel, .Num = kLease}));
  Settle();
  EXPECT_EQ(UIPanel::Top(), nullptr);
}

TEST_F(PlotWindow, TheBuildingWindowLeadsToItsPlotAndCloses) {
  test::Feed(wire::BuildConfig{.Id = 39, .Name = "农场", .Img = "mine", .Btime = 1},
             wire::Building{.Id = 9, .Cid = 1, .X = 40, .Bid = 39, .Lv = 1},
             wire::BuildLand{.Id = kLease, .Cid = 1, .X = 40, .Htime = kNow + 3600});
  auto& window = UIPanel::Open<BuildPanel>();
  // InitShow returns the window itself when it shows the building, and null when the plot window
  // opens instead, as at the end of this test.
  ASSERT_EQ(window.InitShow(Building::Get(9)), &window);
  window.Page(0);
  Settle();
  Tap(window.概况.租赁按钮);
  Settle();
  ASSERT_TRUE(WindowIsOpen());
  BuildLandGaikuangPage& page = UIPanel::Existing<BuildLandPanel>()->gaikuang;
  EXPECT_EQ(page.地块编号租.Get(), "40 号地");
  // From here both windows have to close, the plot window and the building window it was opened
  // from.
  Tap(page.退租);
  Confirm();
  Step(0.12F);
  Settle();
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::BuildTaskDel, .Num = 9},
                                              wire::Msg{.Cmd = Cmd::BuildingDel, .Num = 9},
                                              wire::Msg{.Cmd = Cmd::BuildLandDel, .Num = kLease}));

  // Once the lease has run out, the plot window takes the building window's place.
  test::Feed(wire::BuildLand{.Id = kLease, .Cid = 1, .X = 40, .Htime = kNow - 3600});
  EXPECT_EQ(UIPanel::Open<BuildPanel>().InitShow(Building::Get(9)), nullptr);
  Settle();
  ASSERT_TRUE(WindowIsOpen());
  // A lease that is 3600 seconds overdue shows its time as negative and can still be given up.
  EXPECT_EQ(page.当前租约.Get(), "-1小时0分钟");
  EXPECT_TRUE(page.退租.IsActiveSelf());
}

}  // namespace
}  // namespace game
