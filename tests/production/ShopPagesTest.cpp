/*
 * Drives the shop window through its real widgets: it opens a page, taps goods cards and buttons,
 * and checks what is shown and what is sent. The caches are fed before the window opens, because
 * the page starts from the saved selection in the building's extend row. Requests are caught by
 * the wiretap, and a test plays the server by replying with changed rows. The running shop's sale
 * cards are checked against the game clock instead.
 */
#include "account/model/Company.h"
#include "base/WallClock.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "production/model/GoodsConfig.h"
#include "shell/GT.h"
#include "support/Caches.h"
#include "support/UiTest.h"

namespace game {
namespace {

using testing::IsEmpty;

constexpr int kApple = 2;
constexpr int kOrange = 8;
constexpr int kShop = 5;
constexpr int kGrocery = 36;
// The Act value of a shop that is open for sale; the tests use 0 for one that is not.
constexpr int kSellNew = 6;
/// Beyond what a float holds to the second.
constexpr int kLate = 75'000'000;

/// A grocery of the first level that sells apples and oranges, with a thousand apples in stock.
class ShopPages : public test::UiTest {
 protected:
  ShopPages() {
    test::SetGameTime(kLate);
    Company::Cid = 1;
    test::Feed(wire::Company{.Id = 1, .Lv = 1, .Money = 1'000'000}, wire::LandCfg{.Id = 0, .Lv = 1},
               wire::BuildConfig{.Id = kGrocery, .Name = "生鲜商店", .Wages = 3000, .Mod = 1, .Goods = "2,8"},
               wire::GoodsConfig{.Id = kApple, .Name = "苹果", .PriceBase = 45, .Img = "apple", .Lv = 1},
               wire::GoodsConfig{.Id = kOrange, .Name = "橙子", .PriceBase = 60, .Img = "orange", .Lv = 1},
               wire::GoodsSellCfg{.Id = kApple, .PriceSell = 60, .SellNum = 500, .SellNumBase = 500},
               wire::GoodsSellCfg{.Id = kOrange, .PriceSell = 80, .SellNum = 380, .SellNumBase = 380},
               wire::Trade{.Id = kApple, .Price = 45}, wire::Trade{.Id = kOrange, .Price = 60},
               wire::Goods{.Id = 1, .Cid = 1, .Gid = kApple, .Quality = 1, .Num = 1000, .Cost = 33'000});
  }

  // The times lie around the clock set by the fixture: started 600 seconds ago, last collected 100
  // seconds ago and ending in 6600 seconds.
  static wire::Building Shop(int act = 0) {
    return {.Id = kShop,
            .Cid = 1,
            .Bid = kGrocery,
            .Lv = 1,
            .Act = act,
            .Starttime = kLate - 600,
            .Overtime = kLate + 6600,
            .Checktime = kLate - 100};
  }

  /// Opens the shop's window on the page.
  BuildPanel& OpenShop(const wire::Building& shop, const std::string& saved, int page) {
    // Both rows must be in the cache before InitShow, which gets the building from there. The
    // selection is saved as goods ids joined by commas, such as "2,8".
    test::Feed(shop, wire::BuildExtend{.Id = kShop, .Cid = 1, .Info = saved});
    auto& window = *UIPanel::Open<BuildPanel>().InitShow(Building::Get(kShop));
    window.Page(page);
    Settle();
    return window;
  }

  // The result is a part of the open window, so it must not be used after the panel is closed.
  SellNewPage& OpenDetails(const wire::Building& shop, const std::string& saved) {
    return OpenShop(shop, saved, 1).详情.零售详情;
  }

  void TapCard(SellNewPage& page, int gid) {
    for (FoodItem* card : page.items.Rows()) {
      // Leaves the loop with the tap, so the rows are not walked any further once the page has
      // reacted.
      if (card->Gid == gid) return Tap(card->选中物品);
    }
    // FAIL returns from this helper alone; the calling test carries on and is reported as failed.
    FAIL() << "no card of " << gid;
  }

  test::Wiretap tap;
};

TEST_F(ShopPages, TheButtonsFollowWhetherTheSelectionDiffersFromTheSavedOne) {
  struct Case {
    int act;
    std::vector<int> taps;
    bool isOpenShown;
    bool isUpdateShown;
  };
  // The saved selection is apples, and a second tap on a card undoes the first. A closed shop
  // keeps its open button in each of these cases, while an open shop offers the update only as
  // long as the selection differs: one tap on oranges does, two taps do not.
  const Case cases[] = {
      {0, {}, true, false},
      // Given back, the saved selection may still be opened.
      {0, {kApple, kApple}, true, false},
      {0, {kOrange}, true, false},
      {kSellNew, {}, false, false},
      {kSellNew, {kOrange}, false, true},
      {kSellNew, {kOrange, kOrange}, false, false},
  };
  for (const auto& [act, taps, isOpenShown, isUpdateShown] : cases) {
    SCOPED_TRACE(testing::Message() << "act " << act << ", " << taps.size() << " taps");
    SellNewPage& page = OpenDetails(Shop(act), "2");
    for (const int gid : taps) TapCard(page, gid);
    EXPECT_EQ(page.开始营业.IsActiveSelf(), isOpenShown);
    EXPECT_EQ(page.更新方案.IsActiveSelf(), isUpdateShown);
    // Each case needs a newly opened page, or the taps of the case before would still be selected.
    UIPanel::ClosePanel();
    Settle();
  }
}

TEST_F(ShopPages, OpeningSendsTheSelectionAndRefusesAnEmptyOne) {
  SellNewPage& page = OpenDetails(Shop(), "2");
  // Takes the only selected goods away. The button stays usable, and the refusal comes from
  // tapping it.
  TapCard(page, kApple);
  ASSERT_TRUE(page.开始营业.IsActiveSelf());
  EXPECT_EQ(page.利润预测.Get(), GT::FMoney(0));
  Tap(page.开始营业);
  EXPECT_TRUE(Shows("至少选择一个商品"));
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());

  // Oranges are tapped first, yet the request lists "2,8", so the message does not follow the
  // order of the taps. The final 1 in Nums is the choice of quality first, which the reply returns
  // as Price.
  TapCard(page, kOrange);
  TapCard(page, kApple);
  Tap(page.品质优先);
  Step(0.2F);
  Tap(page.开始营业);
  EXPECT_EQ(tap.TakeRequest(),
            (wire::Msg{.Cmd = Cmd::BuildSellNew, .Message = "2,8", .Nums = {kShop, 0, 1}}));

  // The page changes over when the reply brings the building's new Act and the saved selection.
  wire::Building open = Shop(kSellNew);
  open.Price = 1;
  tap.Reply(test::MsgWith(Cmd::BuildSellNew, open, wire::BuildExtend{.Id = kShop, .Cid = 1, .Info = "2,8"}));
  EXPECT_TRUE(Shows("设置成功,高品质商品售价更高"));
  EXPECT_FALSE(page.开始营业.IsActiveSelf());
  EXPECT_TRUE(page.品质优先选择.IsChoice());
}

TEST_F(ShopPages, SaleCardsCountOnTheFractionalGameClock) {
  // The apple sells every 7.2 seconds and the orange every 9.47, so each takes twice as long in turns.
  BuildPanel& window = OpenShop(Shop(kSellNew), "2,8", 0);
  const auto& cards = window.概况.建筑状态显示.零售.Items.Rows();
  ASSERT_EQ(cards.size(), 2);
  // Added to the 100 seconds since the collection this makes 144.5, just past the tenth apple at
  // 10 x 14.4 = 144. The orange takes 2 x 9.47 seconds, so 7 are sold and the eighth is under way.
  WallClock::Advance(44.5);
  Step();
  // Some 145 seconds since the collection, with the frames that have run.
  const double since = GT::FractionalSeconds() - (kLate - 100);
  ASSERT_NEAR(since, 145, 1);
  EXPECT_EQ(cards.at(0)->num, 10);
  // The bar shows the unfinished part of the next sale, 145 / 14.4 - 10 = 0.07. The tolerance is
  // about 1.4 milliseconds, whereas neighbouring floats at this game time lie 8 seconds apart.
  EXPECT_NEAR(cards.at(0)->speed_value.Fill(), since / 14.4 - 10, 1e-4);
  EXPECT_EQ(cards.at(1)->数量.Get(), "7");

  // A clock behind the server's counts nothing yet.
  test::SetGameTime(kLate - 200);
  // The clock now stands 100 seconds before the collection, which must give 0 and not a negative
  // count.
  Step();
  EXPECT_EQ(cards.at(0)->num, 0);
  EXPECT_EQ(cards.at(0)->speed_value.Fill(), 0);
}

}  // namespace
}  // namespace game
