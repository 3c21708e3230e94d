/*
 * Drives the catalogue and the trade centre through real taps and typing, with a Wiretap standing
 * in for the server. A test opens a window, replies with an order book, lets the frames settle,
 * then checks the texts, the rows and the messages sent. Nothing arrives unless a test replies, so
 * the state before an answer can be checked as well. The goods and the company come from the
 * fixture's caches, and the long books test that only rows in sight get items.
 */
#include <QPointer>

#include <map>

#include "account/model/Company.h"
#include "shell/GuideID.h"
#include "social/model/BeginnerTaskMB.h"
#include "support/Caches.h"
#include "support/UiTest.h"
#include "trade/view/catalogue/MarketPanel.h"
#include "trade/view/centre/TradePanel.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kApple = 2;
constexpr int kAeroplane = 91;
constexpr int kResearchPoints = 124;

wire::Market Order(int id, float price, std::int64_t units, int quality, int cid = 0) {
  return {
      .Id = id, .Cid = cid, .Gid = kApple, .Quality = quality, .Price = price, .Num = units, .Numl = units};
}

wire::Msg BookRequest(int gid) { return {.Cmd = Cmd::MarketLoad, .Nums = {gid, 50, 0, 1}}; }

/// `sells` orders to sell from 1000 up and `buys` to buy from 900 down, a unit's step apart.
Msg LongBook(int sells, int buys) {
  // Row i costs 1000 + i on the sell side and 900 - i on the buy side, so row 250 can be
  // recognised by the texts 1250 and 650.
  Msg book(Cmd::MarketLoad);
  for (int i = 0; i < sells; ++i) wire::Put(book, Order(1000 + i, 1000.0F + i, 10, 1));
  for (int i = 0; i < buys; ++i) wire::Put(book, Order(2000 + i, 900.0F - i, -10, 1));
  return book;
}

/// The rows of one side that have an item.
std::vector<int> RowsWithItems(const VornViewUtils<MarketGoodsInfoItem>& side) {
  std::vector<int> rows;
  for (int idx = 0; idx < side.Count(); ++idx)
    if (!side.Rows().at(idx)->Placements().empty()) rows.push_back(idx);
  return rows;
}

/// The rows of one side that lie in the book's sight, at least in part, each with the top of its item.
std::map<int, double> RowsInSight(const VornViewUtils<MarketGoodsInfoItem>& side) {
  // Comparing the maps of both sides checks at once that they show the same rows and that these
  // stand at the same height.
  const QRectF sight = side.Placements().at(0)->CanvasRect();
  std::map<int, double> rows;
  for (const int idx : RowsWithItems(side)) {
    const QRectF row = side.Rows().at(idx)->Placements().at(0)->CanvasRect();
    if (row.intersects(sight)) rows.emplace(idx, row.top());
  }
  return rows;
}

// The base class shows the blank scene before `tap` connects, and `tap` goes before the driver
// does. Company 1 is the player's own.
class Exchange : public test::UiTest {
 protected:
  Exchange() {
    Company::Cid = 1;
    // Two goods should stay out of the catalogue: the aeroplane, which lacks IsMarket, and 200,
    // which has it but is of another type. Only the apple has a StudyId and a Trade record.
    test::Feed(wire::Company{.Id = 1},
               wire::GoodsConfig{
                   .Id = kApple, .StudyId = kResearchPoints, .Name = "苹果", .Type = "农业", .IsMarket = 1},
               wire::GoodsConfig{.Id = kAeroplane, .Name = "飞机", .Type = "航空"},
               wire::GoodsConfig{.Id = kResearchPoints, .Name = "科研点数", .Type = "科研", .IsMarket = 1},
               wire::GoodsConfig{.Id = 200, .Name = "无类", .Type = "别的", .IsMarket = 1},
               wire::Trade{.Id = kApple, .Price = 10, .PriceSell = 5, .PriceBuy = 15, .PriceUnit = 0.25F});
  }

  TradeMarketMB& OpenCentre(int gid, std::int64_t num = 0) {
    auto& centre = UIPanel::Open<TradePanel>();
    centre.InitShowMarket(gid, num, 0);
    Settle();
    return centre.mkMB;
  }

  /// Five apples at 10.25, ten without a star at 11, ten at 12, and an own order to buy.
  TradeMarketMB& OpenApples(std::int64_t num = 0) {
    TradeMarketMB& page = OpenCentre(kApple, num);
    // Opening the page asks for the book twice. Taking both requests here leaves the tap empty, so
    // a test sees only what its own steps send.
    EXPECT_THAT(tap.TakeRequests(), ElementsAre(BookRequest(kApple), BookRequest(kApple)));
    EXPECT_FALSE(page._input.IsInteractable());
    ReplyApples();
    return page;
  }

  /// Drags the book up by most of its height until the buy side's row `idx` is in sight. Ask for a row short
  /// of the end: the drag that reaches it pulls the book past the end, and the book comes back in real time.
  void ScrollBookTo(const TradeMarketMB& page, int idx) {
    const QRectF book = page._滚动内容.Placements().at(0)->CanvasRect();
    // Sight is checked before each drag, so a row already visible causes none. The bound of 100
    // turns a book that will not scroll into a failed assertion instead of an endless loop.
    for (int drag = 0; drag < 100 && !RowsInSight(page.mis2).contains(idx); ++drag)
      Drag({book.center().x(), book.bottom() - 150}, {book.center().x(), book.top() + 150});
    ASSERT_TRUE(RowsInSight(page.mis2).contains(idx));
  }

  void ReplyApples() {
    // The sells arrive out of price order, so the page has to sort them. Order 4 has negative
    // units and the player's Cid, which makes it an own order to buy.
    tap.Reply(test::MsgWith(Cmd::MarketLoad, Order(3, 12, 10, 2), Order(1, 10.25F, 5, 1),
                            Order(2, 11, 10, 0, 7), Order(4, 9, -20, 1, Company::Cid)));
  }

  test::Wiretap tap;
};

TEST_F(Exchange, TheCatalogueListsWhatIsTradedAndKeepsItsRows) {
  auto& catalogue = UIPanel::Open<MarketPanel>();
  // This is a copy of the map, so the comparison after reopening covers the rows themselves and
  // not just their keys.
  const auto rows = catalogue.goods.Goods;
  EXPECT_THAT(rows, ElementsAre(testing::Key(kApple), testing::Key(kResearchPoints)));
  UIPanel::ClosePanel();
  Settle();
  EXPECT_EQ(UIPanel::Open<MarketPanel>().goods.Goods, rows);

  Settle();
  TapText("苹果");
  EXPECT_TRUE(Shows("苹果 - 交易中心"));
}

TEST_F(Exchange, TheCatalogueMakesNoItemsForStarsThatItDoesNotShow) {
  auto& catalogue = UIPanel::Open<MarketPanel>();
  Settle();
  const GoodsItemL& apple = *catalogue.goods.Goods.at(kApple);
  EXPECT_FALSE(apple._产品图片.Placements().empty());
  // The star objects exist although nothing is drawn for them; having no placement means having no
  // item.
  for (const StarUnitChoice* star : apple._startUnit.choices.Rows()) EXPECT_TRUE(star->Placements().empty());
}

TEST_F(Exchange, AResearchRowMakesItsStarsAndBarWhenItShowsThem) {
  test::Feed(wire::Study{.Id = 1, .Gid = kApple, .Exp = 37});
  GoodsList& list = UIPanel::Open<MarketPanel>().goods;
  // Must be set before InitShow, which fills the list for research only then.
  list.IsStudy = true;
  list.InitShow();
  Settle();
  const GoodsItemL& apple = *list.Goods.at(kApple);
  EXPECT_FALSE(apple._startUnit.Placements().empty());
  EXPECT_FALSE(apple._bar.Placements().empty());
  for (const StarUnitChoice* star : apple._startUnit.choices.Rows()) EXPECT_FALSE(star->Placements().empty());
}

TEST_F(Exchange, TheCatalogueHandsAChoiceBack) {
  int chosen = 0;
  // The callback reads GoodsList::Gid, so the choice has to be stored there before it runs. The
  // catalogue then closes by itself.
  UIPanel::Open<MarketPanel>().SetJustChoice({kStatic, [&chosen] { chosen = GoodsList::Gid; }});
  Settle();
  TapText("科研点数");
  EXPECT_EQ(chosen, kResearchPoints);
  EXPECT_EQ(UIPanel::Top(), nullptr);
}

TEST_F(Exchange, AResearchListShowsProgressAndGuidesToApples) {
  GoodsList list(nullptr, "list");
  list.IsStudy = true;
  list.InitShow();
  // Research points are marketed too but have no StudyId, so the apple is the only row.
  ASSERT_THAT(list.Goods, ElementsAre(testing::Key(kApple)));
  GoodsItemL& row = *list.Goods.at(kApple);
  EXPECT_EQ(Guide::Target(GuideID::科研_苹果), &row.button);
  EXPECT_FALSE(row._bar.IsActiveSelf());

  test::Feed(wire::Study{.Id = 1, .Gid = kApple, .Exp = 37});
  list.InitShow();
  // Before the Study record came the bar was hidden; Exp 37 should show as a choice of 1 and a
  // half-filled bar.
  EXPECT_EQ(row._startUnit.ChoicesValue(), 1);
  EXPECT_EQ(row._bar._value.Fill(), 0.5F);
}

TEST_F(Exchange, AReopenedBookShowsNoOrdersUntilTheBookComesAndKeepsItsRows) {
  TradeMarketMB& page = OpenApples();
  Settle();
  // Guarded, for a row made anew may take the place of one that went.
  const QPointer<MarketGoodsInfoItem> sell = page.mis.Rows().at(0);
  const QPointer<MarketGoodsInfoItem> buy = page.mis2.Rows().at(0);
  EXPECT_TRUE(Shows("10.25"));
  UIPanel::ClosePanel();
  Settle();

  OpenCentre(kApple);
  // The old orders are not shown while the new book is on its way. `page` is still used after
  // closing, so the test relies on Open giving back the same panel.
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(BookRequest(kApple), BookRequest(kApple)));
  EXPECT_TRUE(Shows("暂无卖单"));
  EXPECT_TRUE(Shows("暂无买单"));
  EXPECT_FALSE(Shows("10.25"));

  ReplyApples();
  Settle();
  // A QPointer turns null when its object is destroyed, so this proves that the rows survived and
  // guards the dereference below.
  ASSERT_TRUE(sell && buy);
  EXPECT_EQ(page.mis.Rows().at(0), sell.get());
  EXPECT_EQ(page.mis2.Rows().at(0), buy.get());
  EXPECT_FALSE(sell->Placements().empty());
  EXPECT_TRUE(Shows("10.25"));
  EXPECT_FALSE(Shows("暂无卖单"));
}

TEST_F(Exchange, ALongBookMakesItemsOnlyForTheRowsInSightAndScrollsBothSidesTogether) {
  TradeMarketMB& page = OpenCentre(kApple);
  tap.Reply(LongBook(300, 300));
  Settle();
  const std::map<int, double> top = RowsInSight(page.mis);
  ASSERT_FALSE(top.empty());
  EXPECT_EQ(top.begin()->first, 0);
  EXPECT_EQ(RowsInSight(page.mis2), top);
  // Of 300 rows a side, fewer than 20 may have items, here and again after scrolling.
  EXPECT_LT(RowsWithItems(page.mis).size(), 20U);
  EXPECT_LT(RowsWithItems(page.mis2).size(), 20U);
  EXPECT_TRUE(Shows("1000"));
  EXPECT_TRUE(Shows("900"));

  ScrollBookTo(page, 250);
  const std::map<int, double> down = RowsInSight(page.mis);
  ASSERT_TRUE(down.contains(250));
  EXPECT_EQ(RowsInSight(page.mis2), down);
  EXPECT_LT(RowsWithItems(page.mis).size(), 20U);
  EXPECT_TRUE(Shows("1250"));
  EXPECT_TRUE(Shows("650"));

  // A row far above is brought back into sight to be tapped.
  Tap(page.mis.Rows().at(5)->button);
  // Tapping a row asks for everything up to and including it: rows 0 to 5 hold 10 units each.
  EXPECT_EQ(page._input.Get(), "60");
  EXPECT_TRUE(RowsInSight(page.mis).contains(5));
  EXPECT_EQ(RowsInSight(page.mis2), RowsInSight(page.mis));
}

TEST_F(Exchange, AShortSideScrollsAwayWithTheLongOneAndStaysWithItAsBooksCome) {
  TradeMarketMB& page = OpenCentre(kApple);
  tap.Reply(LongBook(2, 300));
  Settle();
  ScrollBookTo(page, 250);
  EXPECT_THAT(RowsInSight(page.mis), IsEmpty());

  // The sell side grows and shrinks while the book is scrolled down, from none too.
  for (const int sells : {3, 0, 2, 0, 300, 2}) {
    // Each reply replaces the whole book. The buy side stays 300 rows long, so the scroll position
    // must hold whatever the other side does.
    tap.Reply(LongBook(sells, 300));
    Settle();
    const std::map<int, double> buys = RowsInSight(page.mis2);
    EXPECT_TRUE(buys.contains(250)) << sells;
    const std::map<int, double> none;
    // With 300 sells both sides show the same rows at the same height. Shorter sell sides end far
    // above and show nothing.
    EXPECT_EQ(RowsInSight(page.mis), sells == 300 ? buys : none) << sells;
  }
  // The loop ended with two sells, so row 1 exists. Tapping it scrolls the book back up, and the
  // buy side has to come along.
  Tap(page.mis.Rows().at(1)->button);
  const std::map<int, double> sells = RowsInSight(page.mis);
  EXPECT_TRUE(sells.contains(1));
  ASSERT_TRUE(RowsInSight(page.mis2).contains(1));
  EXPECT_EQ(RowsInSight(page.mis2).at(1), sells.at(1));
}

TEST_F(Exchange, BuyingAtOnceShowsTheWalkAndRoundsTheMoneyUp) {
  TradeMarketMB& page = OpenApples();
  // The order without a star is hidden at first; the tap on the filter brings it in as the middle
  // row.
  EXPECT_EQ(page.mis.Count(), 2);
  Tap(page.显示过滤);
  EXPECT_TRUE(TradeMarketMB::ShowAllStar());

  Type(page._input, "8");
  // Five at 10.25 and three at 12 make 87.25. The button shows 87.2, but the request below carries
  // 88, for the money is rounded up to a whole number.
  EXPECT_EQ(page._按钮提示.Get(), "购买 87.2\n12.00/单位");
  std::vector<float> gauges;
  // Each gauge is the share of its order that would be bought: 5 of 5, 0 of 10, and 3 of 10.
  for (const auto* row : page.mis.Rows()) gauges.push_back(row->_value_img.Fill());
  EXPECT_THAT(gauges, ElementsAre(1, 0, 0.3F));

  Tap(page._提交购买);
  // The second tap comes before any answer and must not buy again; TakeRequest throws if there are
  // two requests.
  Tap(page._提交购买);
  const MarketMsg purchase{.Gid = kApple, .Num = 8, .Quality = 1, .Money = 88, .Price = 12};
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuyMarket, .MarketMsg = purchase}));

  tap.Reply(Msg(Cmd::BuyMarket).GetSuccessMsg("成交"));
  // A success reloads the book and the player's data, clears the quantity and leaves the window
  // open.
  EXPECT_THAT(tap.TakeRequests(), ElementsAre(BookRequest(kApple), wire::Msg{.Cmd = Cmd::LoadData}));
  EXPECT_EQ(page._input.Get(), "0");
  EXPECT_NE(UIPanel::Top(), nullptr);
}

TEST_F(Exchange, ARowPrefillsTheFormAndTooMuchIsSaidSo) {
  TradeMarketMB& page = OpenApples();
  Tap(page.mis.Rows().at(1)->button);
  // With the starless order hidden, row 1 is the one at 12, so the quantity is 5 + 10. The price
  // field gets 12.25, one PriceUnit above the row.
  EXPECT_EQ(page._input.Get(), "15");
  EXPECT_EQ(page.InputUnit.GetValue(), 12.25F);

  Type(page._input, "1,000");
  EXPECT_TRUE(Shows("商品不足,只有带星商品方可交易"));
  // The comma is accepted as a thousands separator. Only 15 units can be had, so the money is
  // 51.25 + 120, shown as 171.
  EXPECT_EQ(page._按钮提示.Get(), "购买 171\n12.00/单位");
}

TEST_F(Exchange, ABadQuantitySendsNothing) {
  TradeMarketMB& page = OpenApples();
  const std::pair<std::string, std::string> cases[] = {
      {"abc", "请输入数字"},         {"", "请输入数字"},
      {"99999999999", "请输入数字"}, {"0", "请先输入正确的数量!"},
      {"-3", "请先输入正确的数量!"},
  };
  for (const auto& [text, refusal] : cases) {
    // A valid quantity comes first, so each bad text is a real change and no case starts from the
    // last one's state.
    Type(page._input, "8");
    Type(page._input, text);
    // Waits for an earlier notice to fade, or the check after the tap could pass on a message that
    // the tap did not cause.
    StepUntil([&, refusal = refusal] { return !Shows(refusal); });
    Tap(page._提交购买);
    EXPECT_TRUE(Shows(refusal)) << text;
    EXPECT_THAT(tap.TakeRequests(), IsEmpty()) << text;
  }
}

TEST_F(Exchange, AHugeStandingOrderIsCappedAndKeepsItsMoney) {
  TradeMarketMB& page = OpenApples();
  Tap(page.placeOrder);
  Type(page._input, "2,000,000,000");
  Type(page.InputUnit.inputField, "12");
  EXPECT_EQ(page._按钮提示.Get(), "购买 24.00亿\n12.00/单位");
  Tap(page._提交购买);
  // Two billion units are cut to 200 million, and at 12 each that costs 2.4e9, more than a signed
  // 32-bit integer holds. Num 1 marks a standing order.
  const MarketMsg order{.Gid = kApple, .Num = 200'000'000, .Quality = 1, .Money = 2.4e9, .Price = 12};
  EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuyMarket, .Num = 1, .MarketMsg = order}));
}

TEST_F(Exchange, UntradableGoodsEmptyThePageAndCloseItWithOneBox) {
  OpenApples(8);
  UIPanel::ClosePanel();
  // The apple page was opened just before, so its rows and its button text must be cleared and not
  // carried over.
  TradeMarketMB& page = OpenCentre(kAeroplane);
  EXPECT_TRUE(Shows("暂时无法交易"));
  EXPECT_EQ(page.mis.Count() + page.mis2.Count(), 0);
  EXPECT_EQ(page._按钮提示.Get(), "提交购买");
  EXPECT_FALSE(page._提交购买.IsUsable());

  // One tap has to close both the box and the window under it. No book was ever asked for.
  TapText("确定");
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
}

TEST_F(Exchange, TheResearchGuideFillsInWhatLacksAndLeavesAfterBuying) {
  BeginnerTaskMB::BeginnerStudy = true;
  test::Feed(wire::Goods{.Id = 1, .Gid = kResearchPoints, .Num = 30});
  TradeMarketMB& page = OpenCentre(kResearchPoints);
  // With 30 points in stock, the guide fills in the 70 that are lacking to 100.
  EXPECT_EQ(page._input.Get(), "70");
  EXPECT_EQ(Guide::Target(GuideID::市场_购买), &page._提交购买);
  tap.Reply(Msg(Cmd::BuyMarket));
  // Unlike an ordinary purchase, one made under the guide closes the window once the answer comes.
  EXPECT_EQ(UIPanel::Top(), nullptr);
}

}  // namespace
}  // namespace game
