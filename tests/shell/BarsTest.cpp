/*
 * Runs the main scene's bars against a server and a web host that answer only when a test makes
 * them, and follows the figures, buttons and polls that result. A reply changes the cached tables,
 * the bars react to the change, and the tests read the widgets or the requests sent. What the
 * scene sends while loading is set aside first, so that the tests after it see their own requests.
 * The journey tests at the end use the established game instead.
 */
#include "account/model/Company.h"
#include "account/model/ExpCfg.h"
#include "city/model/Building.h"
#include "engine/Scenes.h"
#include "production/model/Goods.h"
#include "shell/AllCfg.h"
#include "shell/GT.h"
#include "shell/GuideID.h"
#include "shell/MainScene.h"
#include "shell/notice/GameNoticePanel.h"
#include "shell/widgets/AddNumUnit.h"
#include "support/Caches.h"
#include "support/JourneyTest.h"
#include "trade/model/Stock.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The cast to a reference throws when another kind of scene is current. There must be a current
// scene at all.
MainScene& Scene() { return dynamic_cast<MainScene&>(*GameScene::Current()); }

// Reads the figures present at that moment. Earlier ones can still be among them, so expectations
// within a test grow from step to step.
std::vector<std::string> RisingFigures() {
  std::vector<std::string> texts;
  for (const AddNumUnit* figure : BaseMono::GetComponentsInChild1<AddNumUnit>(Scene().Floating))
    texts.push_back(figure->text.Get());
  return texts;
}

/// The main scene of company 1, with its real frame step and a server that answers only when told to.
class Bars : public UiTest {
 protected:
  // The company and its goods are fed before the scene loads, so they are the state that later
  // changes are measured from and cause no rising figures. Members are constructed before this
  // body runs, so the manager and the server are ready for the first frames.
  Bars() {
    AllCfg::SetWebHost("http://host.test");
    Company::Cid = 1;
    Feed(company, wire::Goods{.Id = 1, .Gid = 2, .Num = 100}, wire::Goods{.Id = 2, .Gid = 2, .Num = 10});
    ui::Scenes::Load("MainScene");
    Step(2);
    Draw();
    firstRequests = server.TakeRequests();
  }

  // Pumps the manager before the driver's own events, handing it the time of one frame.
  void DeliverEvents() override {
    manager_.Pump(kFrame);
    UiDriver::DeliverEvents();
  }

  FakePlatform device;
  Wiretap server;
  wire::Company company{
      .Id = 1, .Name = "晨光实业", .Lv = 5, .Exp = 150, .Gold = 200, .Money = 1'000'000, .BeginnerIdx = 2};
  std::vector<Msg> firstRequests;

 private:
  // Declared last and therefore destroyed first, while the device and the server still exist.
  GM manager_;
};

TEST_F(Bars, TheHeaderFollowsTheCompanyAndShowsItsChanges) {
  const TopInfo& header = Scene().topInfo;
  EXPECT_EQ(header._money.Get(), "100.00万");
  EXPECT_EQ(header._企业价值.Get(), "0");
  EXPECT_THAT(RisingFigures(), IsEmpty());

  // The reply carries the whole row, so the fixture's copy is changed and sent, and the figures
  // show the differences from the row fed before.
  company.Money += 1500;
  company.Gold -= 20;
  company.Exp += 25;
  server.Reply(
      MsgWith(Cmd::Message, company, wire::ExpCfg{.Id = 4, .Exp = 100}, wire::ExpCfg{.Id = 5, .Exp = 400},
              wire::Financial{.Id = 1, .Cid = 1, .Days = GT::GetDays(), .Cv = 30'000, .CvBuild = 900}));

  EXPECT_THAT(RisingFigures(), ElementsAre("+1,500", "-20", "+25"));
  // Level 5 runs from 100 to 400, and 175 experience puts the bar at (175 - 100) / (400 - 100) =
  // 0.25.
  EXPECT_EQ(header._经验条._value_img.Fill(), 0.25F);
  for (const char* text : {"晨光实业", "家族企业", "Lv 5", "100.15万", "180", "3.00万", "900"})
    EXPECT_TRUE(Shows(text)) << text;
  EXPECT_THAT(device.http->waiting, IsEmpty());
}

TEST_F(Bars, TheMarqueePageSetsItsOwnNextPoll) {
  // Checks both sides of the moment: nothing is waiting one second before it, and one request is
  // waiting just after. That request has to be answered or failed before the next call, which
  // expects to start with none.
  const auto pollsAfter = [this](float seconds) {
    ui::FrameClock::Advance(seconds - 1);
    EXPECT_THAT(device.http->waiting, IsEmpty());
    Step(1.1F);
    ASSERT_THAT(device.http->waiting, SizeIs(1));
  };
  pollsAfter(1);
  // The number before # is the wait until the next poll in seconds. The short notice and the empty
  // one between the bars are passed over, so the third entry is shown first.
  device.http->Answer("gg_top.php", "60#太短了||第一条公告|第二条公告");
  EXPECT_EQ(Scene().topInfo.滚动公告.text.Get(), "第一条公告");
  pollsAfter(60);
  EXPECT_EQ(Scene().topInfo.滚动公告.text.Get(), "第二条公告");
  // After a bare number, as after a failed request, the next poll comes in 300 seconds.
  device.http->Answer("gg_top.php", "7");
  pollsAfter(300);
  device.http->Fail("gg_top.php");
  pollsAfter(300);
}

TEST_F(Bars, GoodsThatComeAndGoRiseOneAfterTheOther) {
  wire::GoodsConfig apple{.Id = 2};
  apple.Img = "apple";
  Feed(apple);
  // A full load replaces the table: row 1 grows from 100 to 140, row 3 is new and row 2 is gone,
  // hence +40, +7 and -10. They rise one at a time, so the first look finds just +40.
  server.Reply(MsgWith(Cmd::GoodsLoadAll, wire::Goods{.Id = 1, .Gid = 2, .Num = 140},
                       wire::Goods{.Id = 3, .Gid = 2, .Num = 7}));
  StepUntil([] { return !RisingFigures().empty(); });
  EXPECT_THAT(RisingFigures(), ElementsAre("+40"));
  Step(1);
  EXPECT_THAT(RisingFigures(), ElementsAre("+40", "+7", "-10"));

  constexpr int kUnknownGoods = 999;
  // This command brings a single row and removes nothing, so no further minus figures appear.
  // Goods without a config row still get their figure.
  server.Reply(MsgWith(Cmd::GoodsLoad, wire::Goods{.Id = 4, .Gid = kUnknownGoods, .Num = 5}));
  Step(1);
  EXPECT_THAT(RisingFigures(), ElementsAre("+40", "+7", "-10", "+5"));
}

TEST_F(Bars, TheBottomBarCountsUnreadChatsAndNamesItsButtons) {
  const BoottomBtn& bar = Scene().bottomBar;
  EXPECT_EQ(bar.btn_task.GetText(), "成就");
  EXPECT_EQ(Guide::Target(GuideID::科研界面), &bar.btn_study);
  EXPECT_FALSE(bar.chatNum.IsActive());

  // Starts two below the point where the counter stops counting: 98 + 1 shows 99, and the next
  // chat turns it into 99+.
  BoottomBtn::SetNewChatNum(98);
  server.Reply(MsgWith(Cmd::ChatAdd, wire::Chat{.Id = 1}));
  EXPECT_TRUE(bar.chatNum.IsActive());
  EXPECT_EQ(bar.chatNum.Get(), "99");
  server.Reply(MsgWith(Cmd::ChatAdd, wire::Chat{.Id = 2}));
  EXPECT_EQ(bar.chatNum.Get(), "99+");
}

TEST_F(Bars, SixUnseenStockUpdatesInARowStopTheLivePrices) {
  // Returns what was sent during the updates and empties the wiretap, so each expectation stands
  // for its own batch.
  const auto requestsAfter = [this](int updates) {
    for (int i = 0; i < updates; ++i) server.Reply(MsgWith(Cmd::StockModify, wire::Stock{.Id = 1}));
    return server.TakeRequests();
  };
  Stock::SendModify(true);
  server.TakeRequests();
  // Updates are not counted while no stock window exists, or the sixth of these seven would
  // already have sent the stop.
  EXPECT_THAT(requestsAfter(7), IsEmpty());

  ui::Group window(&Scene().UIRoot, "StockPanel");
  // Hidden, the window lets five updates pass. The one that arrives while it is open starts the
  // count again, so five more are still too few and the sixth sends the stop.
  window.SetActive(false);
  EXPECT_THAT(requestsAfter(5), IsEmpty());
  window.SetActive(true);
  EXPECT_THAT(requestsAfter(1), IsEmpty());
  window.SetActive(false);
  EXPECT_THAT(requestsAfter(5), IsEmpty());
  EXPECT_THAT(requestsAfter(1), ElementsAre(wire::Msg{.Cmd = Cmd::StockModify, .Num = 0}));
  // The stop is sent once; another six updates do not repeat it.
  EXPECT_THAT(requestsAfter(6), IsEmpty());
}

TEST_F(Bars, TheTopBoxLoadsItsTablesAndShowsShipsAndNewMail) {
  std::vector<Cmd> asked;
  // Reduces the requests to their commands. The list must match in order as well, so a further
  // table loaded at the start has to be added here.
  for (const Msg& request : firstRequests) asked.push_back(request.Cmd);
  EXPECT_THAT(asked, ElementsAre(Cmd::PortCfgLoadAll, Cmd::PortShipLoadAll, Cmd::PortMarketLoadAll,
                                 Cmd::PortShipCfgLoadAll, Cmd::AchievementCfgLoadAll, Cmd::AchievementLoadAll,
                                 Cmd::MailLoadAll));

  const TopBox& box = Scene().topBox;
  server.Reply(MsgWith(Cmd::PortShipLoadAll, wire::PortShip{.Id = 1}, wire::PortShip{.Id = 2}));
  EXPECT_EQ(box.地图_text.Get(), "2");
  // One of the two mails has no Reuse value, and that is enough to show the mark. Once the
  // remaining mail has it set, the mark goes.
  server.Reply(MsgWith(Cmd::MailLoadAll, wire::Mail{.Id = 1, .Reuse = 1}, wire::Mail{.Id = 2}));
  EXPECT_TRUE(box.邮件_新.IsActive());
  server.Reply(MsgWith(Cmd::MailLoadAll, wire::Mail{.Id = 2, .Reuse = 1}));
  EXPECT_FALSE(box.邮件_新.IsActive());
}

TEST_F(Bars, TheAchievementButtonShowsOnlyWhileARewardCanBeClaimed) {
  const TopBox& box = Scene().topBox;
  // Sales of 499 stay one short of the 500 needed, while 100 workers meet their goal exactly, so
  // the button has to pick the second achievement.
  Feed(wire::AchievementCfg{.Id = 1, .Aid = 0, .Lv = 0, .Need = 500},
       wire::AchievementCfg{.Id = 2, .Aid = 3, .Lv = 0, .Need = 100},
       wire::AchievementCfg{.Id = 3, .Aid = 3, .Lv = 1, .Need = 1000});
  server.Reply(
      MsgWith(Cmd::AchievementLoadAll, wire::Achievement{.Id = 1, .MoneySell = 499, .WorkerNum = 100}));
  EXPECT_TRUE(box.成就.IsActive());
  EXPECT_EQ(box.at, AchType::雇主);

  // With the first level claimed, the next goal is 1000 and 100 workers no longer reach it, so the
  // button goes. Num 1 in the reply stands for a successful claim.
  Msg claimed =
      MsgWith(Cmd::AchievementCheck, wire::Achievement{.Id = 1, .WorkerNum = 100, .WorkerNumLv = 1});
  claimed.Num = 1;
  server.Reply(claimed);
  EXPECT_FALSE(box.成就.IsActive());
  EXPECT_TRUE(Shows("领取成功"));
}

TEST_F(Bars, CollectAllTakesTheWaitingBuildingsAQuarterSecondApart) {
  for (int id = 1; id <= 4; ++id) {
    wire::Building building{.Id = id, .Cid = 1};
    building.X = Building::kStored;
    building.Act = static_cast<int>(BAct::Make);
    Feed(building);
    // NeedSou is not part of the fed row, so it can be set only once the building is in the cache.
    // Building 2 is left out and must be skipped.
    Building::Get(id)->NeedSou = id != 2;
  }
  const Vbutton& button = Scene().topBox.一键收取;
  GM::NeedSource = true;
  StepUntil([&] { return button.IsActive(); });
  Tap(button);

  // Nothing is sent within the first 0.65 seconds. Each further quarter of a second then brings
  // one request, in the order 1, 3, 4.
  Step(0.65F);
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  for (const int id : {1, 3, 4}) {
    Step(0.25F);
    EXPECT_EQ(server.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildAct, .Num = id}));
  }

  // The buildings are still waiting, as the server has not answered, yet the button stays hidden
  // through these ten seconds and returns within the next 1.2.
  GM::NeedSource = true;
  Step(10);
  EXPECT_FALSE(button.IsActive());
  Step(1.2F);
  EXPECT_TRUE(button.IsActive());
}

using BarsJourney = EstablishedTest;

TEST_F(BarsJourney, CollectAllBringsInTheCitysOutput) {
  // Taken before the time skip, so the change includes all that the city does until the last
  // collection.
  const std::int64_t money = Company::Self()->Money;
  Skip(AllCfg::AutoTimeMin + kSecondsPerMinute);
  StepUntil([] { return Scene().topBox.一键收取.IsActive(); }, "the collect-all button");
  TapText("一键收取");
  // Waits until no building is left to collect from, because they are emptied one after the other
  // and the money is not settled earlier.
  StepUntil([] { return !Building::Find(&Building::NeedSou); }, "the last collection");
  EXPECT_NE(Company::Self()->Money, money);
  EXPECT_EQ(Scene().topInfo._money.Get(), GT::FMoneyL(static_cast<double>(Company::Self()->Money)));
}

TEST_F(BarsJourney, TheServersNoticesReachTheMarqueeAndTheBoard) {
  StepUntil([] { return Scene().topInfo.滚动公告.IsActive(); }, "the marquee");
  TapText("公告");
  Settle();
  // The cast throws if the tap opened another panel, so reaching the checks already proves that
  // the board is on top.
  const auto& board = dynamic_cast<GameNoticePanel&>(*UIPanel::Top());
  EXPECT_TRUE(board.奖励进度条.IsActive());
  EXPECT_NE(board.公告内容.Get(), "");
}

}  // namespace
}  // namespace game::test
