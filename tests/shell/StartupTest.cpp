/*
 * Plays the game's start from its first frame to the main scene: fetch the server list, show its
 * notice or pass it by, connect, check the version, log in and load. The tests supply the answers
 * of web host and server in that order, and LoginState::p shows how far the start has come. Socket
 * messages are awaited, then frames are stepped so that the client handles them. After a lost
 * connection the chain from the greeting on runs again without a tap.
 */
#include <QImage>
#include <QRawFont>

#include <optional>

#include "account/model/Company.h"
#include "account/model/LoginState.h"
#include "account/view/start/LoginStart.h"
#include "account/view/start/TitlePicture.h"
#include "app/Session.h"
#include "base/Format.h"
#include "base/WallClock.h"
#include "core/GameClient.h"
#include "engine/Pictures.h"
#include "engine/TextFont.h"
#include "shell/AllCfg.h"
#include "shell/DeviceSettings.h"
#include "shell/GT.h"
#include "shell/Setup.h"
#include "shell/model/SysCfg.h"
#include "shell/notice/GameNoticePanel.h"
#include "support/Caches.h"
#include "support/FakePlatform.h"
#include "support/Journey.h"
#include "support/UiTest.h"
#include "support/core/LogCapture.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kWebHost[] = "http://web.test";
// Logged once for each failed attempt and each loss, so counting it counts both.
constexpr char kDropped[] = "ShowMsgInfo:已经掉线,等待2秒尝试重新链接!";

/// The game from its first frame, against a web host and a game server that do only what the test says.
class Startup : public Driving<UiDriver> {
 protected:
  Startup() {
    Journey::UseBlankMainScene();
    config.WebHost = kWebHost;
  }

  // Kept apart from the constructor so that a test can first decline the notice or stop the server
  // from listening.
  void Launch() {
    session_.emplace(config);
    Step();
  }

  /// A server list with the game server of this test.
  std::string List(const std::string& version = AllCfg::Ver, const char* notice = "0",
                   const char* stop = "0") const {
    // Seven fields: the second is compared with the client's version, the fourth is the port this
    // test's server really has, and the last two switch on the notice and the stop.
    return Format("测试服|{0}|127.0.0.1|{1}|1.2.0|{2}|{3}", version, server.Address().port, notice, stop);
  }

  void AnswerList(const std::string& list) {
    device.http->Answer("list_test.php", list);
    Settle();
  }

  bool Connected() const { return GM::Client && GM::Client->IsConnected(); }

  /// The server's greeting, and the frames that the client takes over it.
  void Greet(const std::string& text = "1.1.0,http://web.test/") {
    Arrive(wire::Msg{.Cmd = Cmd::LinkOk, .Message = text});
  }

  void Arrive(const Msg& msg) {
    server.Send(msg);
    // The message crosses a real socket, and stepping frames does not make it arrive; the wait
    // must come before the Step that handles it.
    Await([] { return GM::Client->WaitingMessages() > 0; });
    Step();
    Settle();
  }

  /// What the client has sent since the last call, without the Pings.
  std::vector<Msg> Requests() {
    // Messages keep their order on a connection, so once this mark is read, whatever the client
    // sent before it has been read too.
    constexpr Cmd kEndMark = Cmd::PingTest;
    GM::SendMsg(kEndMark);
    std::vector<Msg> requests;
    for (auto msg = server.Receive(); msg && msg->Cmd != kEndMark; msg = server.Receive()) {
      if (msg->Cmd != Cmd::Ping) requests.push_back(std::move(*msg));
    }
    return requests;
  }

  /// Expects the one request of `reply`'s command, and answers it.
  void Answer(const Msg& reply) {
    const std::vector<Msg> requests = Requests();
    // ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_EQ(requests.size(), 1U) << ToString(reply.Cmd);
    EXPECT_EQ(requests.front().Cmd, reply.Cmd);
    Arrive(reply);
  }

  /// Taps the platform login and answers the chain that follows it.
  void LogInThroughThePlatform() {
    Tap(StartScene()._初次登录.Tap登录);
    // The client sends each next request after the reply before it: Login, LoadConfigs, LoadData.
    // A reply out of turn would fail in Answer.
    Answer(MsgWith(Cmd::Login, wire::User{.Id = 4, .Cid = 4}, wire::Company{.Id = 4, .Name = "晨光实业"}));
    EXPECT_EQ(LoginState::p, LoginState::kLoggedIn);
    Answer(wire::Msg{.Cmd = Cmd::LoadConfigs, .Seconds = 90'000});
    EXPECT_EQ(LoginState::p, LoginState::kConfigsLoaded);
    Answer(Msg(Cmd::LoadData));
    Step();
  }

  FakePlatform device;
  LoopbackPeer server;
  AppConfig config;
  LogCapture log;

 private:
  // Declared last, so the session ends before the device, the server and the log that it runs
  // against.
  std::optional<Session> session_;
};

// The start scene's title is painted beside the main thread from the moment the game is installed, before any
// stage is made. The game's own face is there by then in both weights: a painting that found the regular
// weight alone lettered the title in it.
TEST(Installing, AddsTheGamesFaceInBothWeightsBeforeTheTitleIsPainted) {
  InstallGame();
  for (const bool bold : {false, true}) {
    QFont font = ui::TextFont();
    font.setBold(bold);
    font.setPixelSize(40);
    // The raw font tells which face was really found; a family with a single weight would fail one
    // of the two rounds.
    const QRawFont face = QRawFont::fromFont(font);
    EXPECT_EQ(face.familyName().toStdString(), ui::kTextFamily);
    EXPECT_EQ(face.weight() >= QFont::Bold, bold);
  }
  // The title is painted anew here with both weights in place, so an earlier painting in another
  // face would differ from it.
  EXPECT_EQ(ui::Pictures::ImageOf(ui::Pictures::Find("Images/start/title")), PaintTitle());
}

TEST_F(Startup, AFailedFetchAsksBeforeItFetchesAgain) {
  Launch();
  EXPECT_EQ(LoginState::p, LoginState::kListRequested);
  EXPECT_TRUE(Shows("初始化网络设置.."));
  ASSERT_EQ(device.http->waiting.size(), 1U);
  EXPECT_EQ(device.http->waiting.front().url, std::string(kWebHost) + "/list_test.php");
  EXPECT_EQ(device.http->waiting.front().timeout, std::chrono::seconds(10));

  device.http->Fail("list_test.php");
  Settle();
  EXPECT_TRUE(Shows("数据链接失败,点击确认重新尝试."));
  // Thirty seconds without a tap must not start a second fetch.
  Step(30);
  EXPECT_THAT(device.http->waiting, IsEmpty());

  TapText("确定");
  ASSERT_EQ(device.http->waiting.size(), 1U);
  AnswerList(List());
  EXPECT_EQ(LoginState::p, LoginState::kListAccepted);
  EXPECT_TRUE(Connected());
}

TEST_F(Startup, AListOfSixFieldsEndsTheStartSilently) {
  Launch();
  std::string list = List();
  // Cuts off the last field, the stop switch, together with its bar.
  AnswerList(list.substr(0, list.rfind('|')));
  Step(5);
  EXPECT_EQ(LoginState::p, LoginState::kListRequested);
  EXPECT_FALSE(GM::Client);
  EXPECT_EQ(UIPanel::Top(), nullptr);
}

TEST_F(Startup, TheStopNoticeCannotBeClosedInAnyWay) {
  Launch();
  AnswerList(List(AllCfg::Ver, "1", "1"));
  auto* notice = dynamic_cast<GameNoticePanel*>(UIPanel::Top());
  ASSERT_TRUE(notice);
  // Both switches are on, and the stop page is the one fetched. No request is left waiting at the
  // end, so the ordinary notice was not asked for as well.
  device.http->Answer("gg_stop.php", "停服维护中");
  Settle();
  EXPECT_EQ(notice->公告内容.Get(), "停服维护中");
  EXPECT_EQ(notice->最新版本.Get(), "最新版本:1.2.0");

  EXPECT_FALSE(notice->x.IsActive());
  EXPECT_FALSE(notice->不再提示.IsActive());
  EXPECT_FALSE(notice->确定更新.IsActive());
  // Taps near the corners hit the backdrop, which would close an ordinary window.
  for (const QPointF corner : {QPointF(20, 20), QPointF(1060, 1900)}) TapAt(corner);
  Settle();
  EXPECT_EQ(UIPanel::Top(), notice);
  EXPECT_TRUE(notice->IsActive());
  EXPECT_FALSE(UIPanel::IsClose(typeid(GameNoticePanel)));
  EXPECT_FALSE(GM::Client);
  EXPECT_THAT(device.http->waiting, IsEmpty());
}

TEST_F(Startup, AnotherVersionInTheListOffersTheDownloadPage) {
  Launch();
  // 1.1.1 against the client's 1.1.0 ends the start before a connection is made.
  AnswerList(List("1.1.1"));
  EXPECT_TRUE(Shows("客户端版本:1.1.0 "));
  EXPECT_TRUE(Shows("服务器版本:1.1.1 "));
  TapText("确定");
  EXPECT_THAT(device.device->openedUrls, ElementsAre(std::string(kWebHost) + "/"));
  EXPECT_FALSE(GM::Client);
  EXPECT_EQ(LoginState::p, LoginState::kListRequested);
}

TEST_F(Startup, TheLinksVersionIsThatOfSysCfgOrElseOfTheGreeting) {
  const std::string downloads = std::string(kWebHost) + "/";
  // A greeting holds a version and a download address with a comma between them; without the comma
  // the version counts as unknown, even when it reads 1.1.0. A cached SysCfg goes before the
  // greeting: in the last row its 1.1.0 is accepted although the greeting says 1.0.0. Where no web
  // address is given, the download page of the web host is opened.
  const struct {
    std::optional<wire::SysCfg> cached;
    std::string greeting;
    std::string newest;  ///< Empty when the version is accepted.
    std::string opened;
  } cases[] = {
      {std::nullopt, "1.1.0,https://get.test/", "", ""},
      {std::nullopt, "", "未知", downloads},
      {std::nullopt, "1.1.0", "未知", downloads},
      {std::nullopt, "1.2.0,https://get.test/new", "1.2.0", "https://get.test/new"},
      // Only web addresses are opened.
      {std::nullopt, "1.2.0,javascript:alert(1)", "1.2.0", downloads},
      {wire::SysCfg{.Id = 1, .Info = "1.2.0", .Var = "http://get.test/"}, "1.1.0,x", "1.2.0",
       "http://get.test/"},
      {wire::SysCfg{.Id = 1, .Info = "1.2.0"}, "1.1.0,x", "1.2.0", downloads},
      {wire::SysCfg{.Id = 1, .Info = "1.1.0"}, "1.0.0,x", "", ""},
  };
  Launch();
  AnswerList(List());
  for (const auto& [cached, greeting, newest, opened] : cases) {
    SCOPED_TRACE(greeting);
    // One connection serves the whole table, so the cache, the opened addresses and the windows of
    // the row before have to be cleared.
    SysCfg::Data().Clear();
    if (cached) Feed(*cached);
    device.device->openedUrls.clear();
    while (UIPanel::Top()) UIPanel::ClosePanel();
    Settle();

    Greet(greeting);
    EXPECT_EQ(LoginState::p, LoginState::kLinked);
    const auto* notice = dynamic_cast<GameNoticePanel*>(UIPanel::Top());
    if (newest.empty()) {
      EXPECT_FALSE(notice);
      EXPECT_TRUE(Shows("服务器连接成功."));
      continue;
    }
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->当前版本.Get(), "当前版本:1.1.0");
    EXPECT_EQ(notice->最新版本.Get(), "最新版本:" + newest);
    EXPECT_NE(notice->公告内容.Get(), "");
    EXPECT_FALSE(notice->不再提示.IsActive());
    Tap(notice->确定更新);
    EXPECT_THAT(device.device->openedUrls, ElementsAre(opened));
    // While the version is refused, the client must not go on to log in.
    EXPECT_THAT(Requests(), IsEmpty());
  }
}

TEST_F(Startup, TheNoticeOpensAtEveryStartUntilItIsDeclinedForTheDay) {
  for (const bool declinedYesterday : {false, true}) {
    // A refusal holds for its own day: the first round reads false at once, the second reads true
    // a day later. That also leaves the notice free to open below.
    DeviceSettings::Set可以自动弹出公告(false);
    if (declinedYesterday) WallClock::Advance(kSecondsPerDay);
    EXPECT_EQ(DeviceSettings::可以自动弹出公告(), declinedYesterday);
  }

  Launch();
  AnswerList(List(AllCfg::Ver, "1"));
  auto* notice = dynamic_cast<GameNoticePanel*>(UIPanel::Top());
  ASSERT_TRUE(notice);
  device.http->Answer("gg.php", "今日公告");
  Settle();
  EXPECT_EQ(notice->公告内容.Get(), "今日公告");
  // The connection waits until the notice is closed.
  EXPECT_FALSE(GM::Client);

  // This button closes the notice and stores the refusal, and the start then goes on to connect.
  Tap(notice->不再提示);
  Settle();
  EXPECT_FALSE(notice->IsActive());
  EXPECT_FALSE(DeviceSettings::可以自动弹出公告());
  EXPECT_TRUE(Connected());
}

TEST_F(Startup, ADeclinedNoticeLetsTheConnectionStartAtOnce) {
  DeviceSettings::Set可以自动弹出公告(false);
  Launch();
  // The list still asks for the notice, but the stored refusal outweighs it.
  AnswerList(List(AllCfg::Ver, "1"));
  EXPECT_EQ(UIPanel::Top(), nullptr);
  EXPECT_TRUE(Connected());
}

TEST_F(Startup, AConnectionThatFailsOrDropsIsTriedEveryTwoSecondsAndLogsInAgain) {
  // With nobody listening, the first attempt fails and is logged while the list is being answered.
  server.StopListening();
  Launch();
  AnswerList(List());
  EXPECT_EQ(log.Count(kDropped), 1);
  // The list took a settling of windows to arrive.
  Step(1.5F);
  EXPECT_EQ(log.Count(kDropped), 1);
  Step(0.2F);
  EXPECT_EQ(log.Count(kDropped), 2);

  server.StartListening();
  Step(2);
  Greet();
  EXPECT_TRUE(Shows("服务器连接成功."));
  LogInThroughThePlatform();
  ASSERT_TRUE(InMainScene());
  EXPECT_EQ(Company::Cid, 4);

  server.Drop();
  // No frame is stepped between the drop and this call, so no retry can slip in and succeed.
  server.StopListening();
  StepUntil([this] { return log.Count(kDropped) == 3; }, "the loss");
  for (int attempts = 4; attempts <= 5; ++attempts) {
    Step(2);
    EXPECT_EQ(log.Count(kDropped), attempts);
  }

  server.StartListening();
  Step(2);
  Greet();
  // Nobody taps here: the client repeats the login by itself, with the platform user's token.
  const std::vector<Msg> again = Requests();
  ASSERT_THAT(again, testing::SizeIs(1));
  EXPECT_EQ(again[0].Cmd, Cmd::Login);
  EXPECT_EQ(again[0].LoginMessage->Token, device.community->user->objectId);
  // Arrive and not Answer, because the login request has already been taken from the connection
  // above.
  Arrive(MsgWith(Cmd::Login, wire::User{.Id = 4, .Cid = 4}, wire::Company{.Id = 4, .Name = "晨光实业"}));
  Answer(wire::Msg{.Cmd = Cmd::LoadConfigs, .Seconds = 95'000});
  // The reply to LoadConfigs sets the game clock; one second of room covers the frames stepped
  // since.
  EXPECT_NEAR(GT::Seconds(), 95'000, 1);
  Answer(Msg(Cmd::LoadData));
  Step();
  EXPECT_TRUE(InMainScene());
  // The token goes to the server but must not show up in the log.
  EXPECT_FALSE(log.Has(device.community->user->objectId));
}

}  // namespace
}  // namespace game::test
