/*
 * Plays the settings window through taps and drags and checks what arrives at the device, in the
 * stored settings and in the company. The page tests run on a fake platform over a blank scene,
 * while the journeys start from an established company and get real answers to their requests.
 * Logging out and resetting end in a restart that comes a moment after the last confirmation, so
 * these tests step time forward before they count restarts.
 */
#include <QTemporaryDir>

#include "account/model/Company.h"
#include "account/model/LoginState.h"
#include "account/model/User.h"
#include "account/view/settings/OaidGetter.h"
#include "account/view/settings/SysPanel.h"
#include "base/Failure.h"
#include "city/model/Building.h"
#include "engine/Scenes.h"
#include "platform/desktop/FileSettingsStore.h"
#include "support/JourneyTest.h"
#include "support/core/LogCapture.h"

namespace game::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// Time to step after a confirmation until the delayed restart has happened. Shorter steps could
// count it too early.
constexpr float kUntilRestart = 0.6F;

// Settles before it returns, so that the caller can tap the window's controls at once.
SysPanel& OpenSettings(UiDriver& driver) {
  auto& window = UIPanel::Open<SysPanel>().Init();
  driver.Settle();
  return window;
}

// The box opens after the tap that caused it, so the button can only be found once the interface
// has settled.
void Answer(UiDriver& driver, const std::string& button) {
  driver.Settle();
  driver.TapText(button);
}

class SettingsPages : public UiTest {
 protected:
  FakePlatform device;
};

TEST_F(SettingsPages, SwitchesAndVolumesSurviveARestart) {
  const QTemporaryDir folder;
  // Stands for one start of the game. The store is built anew from the same file and the scenes
  // are cleared, so a setting that the second run sees must have gone through settings.json.
  const auto inAFreshRun = [&](const std::function<void(SysPanel&)>& play) {
    platform::Services services = device.Services();
    services.settings = std::make_shared<platform::FileSettingsStore>(folder.filePath("settings.json"));
    // Holds the services in place until the lambda returns; play has to run within its lifetime to
    // reach the file store.
    const platform::Installation installed(services);
    ui::Scenes::Clear();
    ShowBlankScene();
    play(OpenSettings(*this));
  };
  // A point on the slider's track, from 0 at the left edge to 1 at the right.
  const auto at = [](const ui::Node& slider, double share) {
    const QRectF track = slider.Rect().value();
    return QPointF(track.left() + share * track.width(), track.center().y());
  };

  inAFreshRun([&](SysPanel& window) {
    Tap(window.general.地图防卡顿);
    // A tap lands in the middle of the slider, hence the volume of about 0.5.
    Tap(window.general.音量大小);
    Drag(at(window.general.背景音量大小, 0.5), at(window.general.背景音量大小, 0));
    EXPECT_NEAR(VornSounds::Audio().Effects().Volume(), 0.5, 0.01);
    EXPECT_EQ(VornSounds::Audio().Music().Volume(), 0);
    Tap(window.Tab(1));
    // One tap flips a toggle from its default. The second run finds the rename box off and the
    // warning icons on, so a default that was merely loaded again would fail one of the two.
    for (const VbuttonChoice& toggle : window.buildings.单选框组) Tap(toggle);
  });
  inAFreshRun([&](SysPanel& window) {
    EXPECT_TRUE(window.general.地图防卡顿.IsChoice());
    EXPECT_NEAR(window.general.音量大小.Fill(), 0.5, 0.01);
    EXPECT_EQ(window.general.背景音量大小.Fill(), 0);
    Tap(window.Tab(1));
    EXPECT_FALSE(window.buildings.单选框组[SysSelfMB::kRenameBox].IsChoice());
    EXPECT_TRUE(window.buildings.单选框组[SysSelfMB::kWarningIcons].IsChoice());
  });
}

TEST_F(SettingsPages, APhoneRestartsThroughItsOwnComponent) {
  struct Restarter : platform::RestartComponent {
    void Restart() override { ++restarts; }
    int restarts = 0;
  };
  // Shared with the device, so the count can still be read here after the game has used the
  // component.
  const auto restarter = std::make_shared<Restarter>();
  device.device->isPhone = true;
  device.device->restartComponent = restarter;

  Tap(OpenSettings(*this).general.退出账号);
  Answer(*this, "确定");
  EXPECT_TRUE(Shows("重启游戏中.."));
  // The notice is on show first and the restart waits for the step below.
  EXPECT_EQ(restarter->restarts, 0);
  Step(kUntilRestart);
  EXPECT_EQ(restarter->restarts, 1);
  // With a component of its own the phone must not take the desktop's way of relaunching as well.
  EXPECT_EQ(device.device->relaunches, 0);
}

TEST_F(SettingsPages, AnAdministratorSeesTheDeviceIdOnceItIsRegistered) {
  struct Identity : platform::DeviceIdComponent {
    void Register() override {}
    std::string AndroidId() const override { return "0a1b"; }
  };
  SysPanel& window = OpenSettings(*this);
  const SysSetMB& page = window.general;
  EXPECT_FALSE(page.测试按钮.IsActive());
  DeviceSettings::SetIsGm(true);
  // The switch alone does not change a page already on show. Going to the other page and back
  // draws it anew, and then the button is there.
  window.Page(1).Page(0);
  Tap(page.测试按钮);
  EXPECT_TRUE(Shows("这不是安卓?"));

  device.device->isPhone = true;
  device.device->deviceIdComponent = std::make_shared<Identity>();
  // Comes after the component is in place, as the id is only shown once it has been registered.
  OaidGetter::Register();
  Tap(page.测试按钮);
  EXPECT_TRUE(Shows("AndroidID:0a1b"));
}

class SettingsJourney : public EstablishedTest {
 protected:
  SysSetMB& OpenPage() {
    TapText("设置");
    Settle();
    // The cast is to a reference, so it throws if another panel is on top instead of handing out a
    // null page.
    return dynamic_cast<SysPanel&>(*UIPanel::Top()).general;
  }
};

TEST_F(SettingsJourney, ACodeIsRedeemedOnce) {
  const std::int64_t money = Company::Self()->Money;
  SysSetMB& page = OpenPage();
  Tap(page.激活码领取);
  EXPECT_TRUE(Shows("请先输入激活码"));

  Type(page.激活码, "WELCOME");
  // The sum is the same after both rounds: the first adds 50,000 and the second adds nothing.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Tap(page.激活码领取);
    Settle();
    EXPECT_EQ(Company::Self()->Money, money + 50'000);
    EXPECT_TRUE(Shows("银币"));
  }
}

TEST_F(SettingsJourney, ThePlatformLoginIsBoundAfterAFailedAttempt) {
  SysSetMB& page = OpenPage();
  EXPECT_EQ(page.绑定TAP.GetText(), "demo");

  device.community->loginFailure = std::make_exception_ptr(Failure("no network"));
  Tap(page.绑定TAP);
  // The button is locked while an attempt is under way. That it can be tapped again further down
  // shows that the failure unlocked it.
  EXPECT_FALSE(page.绑定TAP.IsUsable());
  Step(1.1F);
  EXPECT_EQ(User::Self()->Token, "");

  device.community->loginFailure = nullptr;
  Tap(page.绑定TAP);
  Step(1.1F);
  EXPECT_TRUE(Shows("与[海风]绑定成功!"));
  EXPECT_NE(User::Self()->Token, "");
  // After a success it stays locked, since the account is now bound.
  EXPECT_FALSE(page.绑定TAP.IsUsable());
}

TEST_F(SettingsJourney, AResetNeedsBothConfirmationsAndEndsTheRun) {
  SysSetMB& page = OpenPage();
  // The list holds the answers to the successive boxes; {"确定", "取消"} agrees to the first and stops
  // at the second.
  const auto answer = [&](const std::vector<std::string>& buttons) {
    Tap(page.重置账号);
    for (const std::string& button : buttons) Answer(*this, button);
    Sync();
    Settle();
  };
  answer({"取消"});
  answer({"确定", "取消"});
  EXPECT_FALSE(Shows("已重置账号"));
  EXPECT_THAT(Building::GetAll(), Not(IsEmpty()));

  answer({"确定", "确定"});
  EXPECT_TRUE(Shows("已重置账号,请关闭APP,重新登录!"));
  Step(kUntilRestart);
  // The run has ended before the relaunch: no client is left to send anything.
  EXPECT_EQ(GM::Client, nullptr);
  EXPECT_EQ(device.device->relaunches, 1);
}

using LogoutJourney = JourneyTest;

TEST_F(LogoutJourney, NoCredentialIsLeftEvenBeforeTheBoxIsConfirmed) {
  // Captures from before the login, so the password would also be found in lines written while
  // signing in.
  const LogCapture log;
  StartAsEstablished();
  LoginState::SaveLogin(config.TestUserName, config.TestPassword);
  // Without a stored secret to begin with, the empty store below would prove nothing.
  ASSERT_THAT(device.credentials->secrets, Not(IsEmpty()));

  Tap(OpenSettings(*this).general.退出账号);
  // The box is open but not answered yet, and the secrets are already gone. Closing the game at
  // this point leaves none behind.
  EXPECT_THAT(device.credentials->secrets, IsEmpty());
  EXPECT_FALSE(device.settings->Find("cpy"));
  // No text value may remain under any key; numbers and switches can stay.
  for (const auto& [key, value] : device.settings->values)
    EXPECT_FALSE(std::holds_alternative<std::string>(value)) << key;

  Answer(*this, "确定");
  Step(kUntilRestart);
  EXPECT_EQ(device.device->relaunches, 1);
  EXPECT_FALSE(log.Has(config.TestPassword));
}

}  // namespace
}  // namespace game::test
