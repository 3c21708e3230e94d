/*
 * Covers the ways into the game: platform login, registration, account login, the saved login and
 * logging in again after a lost connection. Each StartupProcess test is a single run that is
 * skipped unless the environment names a data folder. The StartupJourney tests start this same
 * program once for each run with a shared folder, so what one run leaves for the next passes
 * through that folder and never through memory. The other journeys play within one process and
 * judge by the captured log as well as by the screen.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "account/model/Company.h"
#include "account/model/LoginState.h"
#include "account/model/TaptapUtils.h"
#include "account/view/settings/SysPanel.h"
#include "account/view/signup/NewCpyPanel.h"
#include "account/view/signup/RegPanel.h"
#include "account/view/start/LoginStart.h"
#include "engine/FrameClock.h"
#include "platform/Platform.h"
#include "shell/DeviceSettings.h"
#include "support/EventLoop.h"
#include "support/JourneyTest.h"
#include "support/core/LogCapture.h"

namespace game::test {
namespace {

using testing::HasSubstr;

// Shared by the runs, so that a later process can recognise the company and the account that an
// earlier one created.
constexpr char kName[] = "晨光实业";
constexpr int kLogo = 7;
constexpr char kAccount[] = "chenguang";
constexpr char kPassword[] = "harbour-2026";
constexpr char kFolderVariable[] = "DAWNPORT_RUN_FOLDER";

/// Where the runs of one journey keep the server's state and the device's; empty outside such a run.
std::string RunFolder() { return qEnvironmentVariable(kFolderVariable).toStdString(); }

/// A start of game and server on the data that the runs before it left. Each test is one run.
class StartupProcess : public Driving<Journey> {
 protected:
  StartupProcess() : Driving<Journey>(Graphics::Software, RunFolder()) {}

  // Skipping in SetUp keeps the test's body from running, so an ordinary run of the whole program
  // passes over these tests.
  void SetUp() override {
    if (RunFolder().empty()) GTEST_SKIP() << "a run of StartupJourney";
  }

  // Checked here so that it holds for every run, whatever its body does. The log is a member and
  // still exists while the destructor's body runs.
  ~StartupProcess() override { EXPECT_FALSE(log.Has(kPassword)); }

  /// The saved login's account, or nothing.
  static std::optional<std::string> SavedAccount() {
    std::optional<std::string> account;
    // The result is returned as soon as Read comes back, so this counts on the callback having
    // been called by then.
    platform::Credentials().Read("Username", [&](const auto& secret) { account = secret; });
    return account;
  }

  void ExpectTheFoundedCompany() {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(InMainScene());
    ASSERT_TRUE(Company::Self());
    EXPECT_EQ(Company::Self()->Name, kName);
    EXPECT_EQ(Company::Self()->Logoid, kLogo);
    EXPECT_TRUE(Shows(kName));
  }

  LogCapture log;
};

TEST_F(StartupProcess, FirstWithThePlatform) {
  // The bar as the player sees it.
  std::vector<std::string> drawn;
  // Watching starts before the launch so that the first values are not missed, and the list is
  // declared before the task so that it outlives it. Only changes are noted: 25% shown for ten
  // frames in a row is one entry. Frames in which another scene is current add nothing.
  const ui::Task watchBar =
      ui::FrameClock::EveryFrame({kStatic, [&](float) {
                                    const Weak<GameScene> current = GameScene::Current();
                                    auto* scene = current ? dynamic_cast<LoginStart*>(&*current) : nullptr;
                                    if (!scene) return;
                                    const std::string shown = scene->bu._value_text.Get();
                                    if (drawn.empty() || drawn.back() != shown) drawn.push_back(shown);
                                  }});

  LoginStart& scene = Launch();
  EXPECT_TRUE(scene._初次登录.IsActive());
  EXPECT_FALSE(scene._再次登录.IsActive());
  EXPECT_FALSE(scene._初次登录.注册账号.IsActive());
  Tap(scene._初次登录.Tap登录);
  FoundCompany(kName, kLogo);

  ExpectTheFoundedCompany();
  // Other values may appear between the four quarters, so the list only has to contain them.
  EXPECT_THAT(drawn, testing::IsSupersetOf({"25%", "50%", "75%", "100%"}));
  EXPECT_EQ(drawn.back(), "100%");
  EXPECT_FALSE(SavedAccount());
}

TEST_F(StartupProcess, AgainWithThePlatform) {
  LoginStart& scene = Launch();
  ASSERT_TRUE(scene._初次登录.IsActive());
  Tap(scene._初次登录.Tap登录);
  AwaitMainScene();
  ExpectTheFoundedCompany();
}

TEST_F(StartupProcess, RegisteringOnAnAdministratorsDevice) {
  // Set before the launch, because the login box is expected to offer registration as soon as it
  // appears. Without the flag, FirstWithThePlatform finds that part hidden.
  DeviceSettings::SetIsGm(true);
  LoginBox& box = Launch()._初次登录;
  ASSERT_TRUE(box.注册账号.IsActive());
  Tap(box._注册);
  Settle();
  auto& window = dynamic_cast<RegPanel&>(*UIPanel::Top());
  Type(window._账号, kAccount);
  Type(window._密码, kPassword);
  Tap(window._注册按钮);
  FoundCompany(kName, kLogo);

  ExpectTheFoundedCompany();
  EXPECT_FALSE(SavedAccount());
}

TEST_F(StartupProcess, LoggingInToTheAccount) {
  LoginStart& scene = Launch();
  ASSERT_TRUE(scene._初次登录.IsActive());
  LoginBox& box = scene._初次登录;
  Type(box._账号输入, kAccount);
  Type(box._密码输入, kPassword);
  Tap(box._登录);
  AwaitMainScene();

  ExpectTheFoundedCompany();
  // Logging in saves the account, which registering did not do. The next run relies on it.
  EXPECT_EQ(SavedAccount(), kAccount);
}

TEST_F(StartupProcess, LoggingInWithTheSavedLogin) {
  LoginStart& scene = Launch();
  ASSERT_TRUE(scene._再次登录.IsActive());
  EXPECT_FALSE(scene._初次登录.IsActive());
  EXPECT_EQ(scene._再次登录._name.Get(), kName);
  Tap(scene._再次登录._登录);
  AwaitMainScene();
  ExpectTheFoundedCompany();
}

/// Runs each of the runs in a process of its own on the same data: the game and the server are started
/// afresh each time.
void RunInTurn(const std::vector<const char*>& runs) {
  const QTemporaryDir folder;
  // The child gets the whole environment of this process with the folder added, since setting an
  // environment replaces the inherited one.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kFolderVariable, folder.path());
  for (const char* run : runs) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // The filter picks a single StartupProcess test, so the child never comes back to the
    // StartupJourney tests and starts no further processes.
    program.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=StartupProcess.") + run});
    ASSERT_TRUE(DeliverEventsUntil([&] { return program.state() == QProcess::NotRunning; })) << run;
    const std::string output = program.readAll().toStdString();
    // When the marker is missing, find returns npos, and the minimum turns that into the output's
    // length. The result is then an empty text instead of an exception from substr.
    const std::string results = output.substr(std::min(output.size(), output.find("[ RUN")));
    EXPECT_EQ(program.exitCode(), 0) << results;
    // The exit code is not enough, because a skipped test or a filter that matches nothing also
    // ends with 0. A failure here stops the sequence, as the later runs build on this one.
    ASSERT_THAT(output, HasSubstr("[  PASSED  ] 1 test.")) << run;
  }
}

TEST(StartupJourney, APlayerOfThePlatformFindsTheirCompanyWhenGameAndServerStartAgain) {
  RunInTurn({"FirstWithThePlatform", "AgainWithThePlatform"});
}

TEST(StartupJourney, AnAdministratorRegistersLogsInAndIsThenOfferedTheSavedLogin) {
  // The order is part of the test: the first run creates the account, the second saves its login,
  // and the third needs that saved login.
  RunInTurn({"RegisteringOnAnAdministratorsDevice", "LoggingInToTheAccount", "LoggingInWithTheSavedLogin"});
}

using LoginJourney = JourneyTest;

TEST_F(LoginJourney, APlatformLoginThatFoundNoCompanyOrWasRefusedCanBeTriedAgain) {
  const struct {
    std::string objectId;
    const char* answered;
  } cases[] = {
      {"community-user-0002", "Null.LoginSuccess:"},
      // The server takes no token of that length.
      {std::string(300, 'x'), "ShowMsgInfo:参数错误"},
  };
  Launch();
  for (const auto& [objectId, answered] : cases) {
    SCOPED_TRACE(answered);
    device.community->user->objectId = objectId;
    device.community->loggedIn = false;
    const LogCapture log;
    // The second tap must bring exactly one more answer, which shows that the first attempt left
    // the button working. The log is new for each case, so the counts start from zero.
    for (int tap = 1; tap <= 2; ++tap) {
      Tap(StartScene()._初次登录.Tap登录);
      Sync();
      Settle();
      EXPECT_EQ(log.Count(answered), tap);
      if (auto* window = dynamic_cast<NewCpyPanel*>(UIPanel::Top())) Tap(window->x);
      Settle();
    }
    EXPECT_FALSE(log.Has(objectId));
  }
}

class AdministratorLoginJourney : public JourneyTest {
 protected:
  // The account has to exist on the server before a test logs in to it, and the flag is set before
  // the launch.
  AdministratorLoginJourney() {
    DeviceSettings::SetIsGm(true);
    Server().CreateDemoAccount(kPassword);
  }

  void LogInToTheAccount(const std::string& password) {
    LoginBox& box = StartScene()._初次登录;
    Type(box._账号输入, server::LocalServer::kDemoUsername);
    Type(box._密码输入, password);
    Tap(box._登录);
    Sync();
    Settle();
  }
};

TEST_F(AdministratorLoginJourney, APlatformLoginAfterARefusedAccountLoginSavesNoAccount) {
  const LogCapture log;
  Launch();
  LogInToTheAccount("not-the-password");
  EXPECT_TRUE(log.Has("ShowMsgInfo:账号或密码错误"));
  Tap(StartScene()._初次登录.Tap登录);
  FoundCompany(kName, kLogo);
  // The platform's id must have replaced whatever the refused attempt left behind, and the account
  // name typed then must not be saved by the login that succeeds.
  EXPECT_EQ(LoginState::Token, device.community->user->objectId);
  EXPECT_TRUE(device.credentials->secrets.empty());
  EXPECT_FALSE(log.Has("not-the-password"));
}

class ReconnectionJourney : public NewCompanyTest {
 protected:
  /// Drops the connection and waits for the next link.
  void Drop() {
    constexpr char kLinked[] = "ShowMsgInfo:服务器连接成功.";
    // Counted before the drop, so that an earlier link is not taken for the new one.
    const int links = log.Count(kLinked);
    Server().DropConnections();
    StepUntil([&] { return log.Count(kLinked) > links; }, "the link");
    Sync();
    Settle();
  }

  LogCapture log;
};

TEST_F(ReconnectionJourney, ADroppedConnectionLogsInAgainUntilThePlayerLogsOut) {
  const int company = Company::Cid;
  Drop();
  ASSERT_TRUE(InMainScene());
  // The log is a member of this class and so begins after the base class is constructed. The one
  // entry belongs to the login after the drop.
  EXPECT_EQ(log.Count("GT.SecondsService:"), 1);
  EXPECT_EQ(Company::Cid, company);
  EXPECT_EQ(LoginState::p, LoginState::kDataLoaded);

  TapText("设置");
  Settle();
  Tap(dynamic_cast<SysPanel&>(*UIPanel::Top()).general.退出账号);
  Drop();
  EXPECT_FALSE(InMainScene());
  EXPECT_TRUE(StartScene()._初次登录.IsActive());
  EXPECT_EQ(LoginState::Token, "");
  EXPECT_EQ(TaptapUtils::Nickname(), "");
  // The link came back after the logout, but the count is still 1: nobody was logged in again.
  EXPECT_EQ(log.Count("GT.SecondsService:"), 1);
}

}  // namespace
}  // namespace game::test
