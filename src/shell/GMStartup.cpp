/*
 * Takes the game from launch to loaded data as a chain of callbacks, each step starting the next.
 * The server list comes over the web first; if it is accepted, the socket opens, the greeting is
 * checked for the version, and a login is sent or the start scene shown. The configurations then
 * arrive and ask for the data, whose arrival runs the queued actions. LoginState::p records the
 * stage reached. A lost connection goes back to opening the socket on the same client, not to the
 * server list.
 */
#include "account/model/Company.h"
#include "account/model/LoginState.h"
#include "account/model/TaptapUtils.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/GameClient.h"
#include "engine/FrameClock.h"
#include "engine/Scenes.h"
#include "platform/Platform.h"
#include "proto/ErrorMsg.h"
#include "shell/AllCfg.h"
#include "shell/DeviceSettings.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/WebPages.h"
#include "shell/WebUtils.h"
#include "shell/model/GameNotice.h"
#include "shell/model/SysCfg.h"
#include "shell/notice/GameNoticePanel.h"

namespace game {
namespace {

constexpr float kReconnectSeconds = 2;
constexpr float kUploadDelaySeconds = 10;
constexpr int kAdministratorVip = 1000;

/// The server's word on the newest version: its configuration, or else the "version,page" of its greeting.
Ref<SysCfg> VersionRecord(const Msg& linkOk) {
  if (Ref<SysCfg> cached = SysCfg::Get(SysCfg::kVersionId)) return cached;
  const std::vector<std::string> parts = Split(linkOk.Message, ",");
  // A greeting of "1.2.0,page" gives Info "1.2.0" and Var "page". Without a comma there is only
  // one part, so the version counts as unknown and the page is the built-in one.
  if (parts.size() < 2) return SysCfg::New({.Info = "未知", .Var = AllCfg::ApkDownLoadPage});
  return SysCfg::New({.Info = parts[0], .Var = parts[1]});
}

void OfferDownload(const std::string& serverVersion) {
  GM::ShowMsgBox("版本不匹配,请更新或者联系管理员! \n\n客户端版本:1.1.0 \n服务器版本:" +
                     EscapeMarkup(serverVersion) + " \n点击确认将跳转至下载页面",
                 {kStatic, [] { platform::ThisDevice().OpenUrl(AllCfg::ApkDownLoadPage); }});
}

}  // namespace

void GM::Launch() {
  // The exchange sets the flag and returns its old value, so a second launch ends here and the
  // pump is not hooked to the frame clock twice.
  if (std::exchange(IsGm, true)) return;
  _gm = this;
  ui::Scenes::Load("StartScene");
  ui::FrameClock::EveryFrame({this, &GM::Pump});
  // The first toast needs the scene, which is made in the next frame.
  VornWaitGM(0, {this, &GM::GetSerList});
}

std::string GM::NewestVersion() { return serverList ? serverList->newestVersion : ""; }

// Also serves as the retry: the box for a failed download calls it again, which sets the stage
// back to the list request.
void GM::GetSerList() {
  LoginState::p = LoginState::kListRequested;
  ShowMsgInfo("初始化网络设置..");
  WebUtils::Get(AllCfg::ApkWebList, {this, &GM::web_callbacl}, WebUtils::kPageTimeout);
}

void GM::web_callbacl(bool isok, const std::string& msg) {
  if (!isok) {
    Log::Warning(msg);
    ShowMsgBox("数据链接失败,点击确认重新尝试.\n\n如连续失败请稍后再试或者联系管理员.",
               {this, &GM::GetSerList});
    return;
  }
  serverList = ServerList::Read(msg);
  // A list that cannot be read ends the start with a log line; unlike a failed download, it offers
  // no retry.
  if (!serverList) return Log::Warning("服务器列表错误:" + msg);
  if (serverList->stops) {
    UIPanel::Open<GameNoticePanel>().InitShowWeb(NewestVersion(), AllCfg::WebUrlGG_Stop, false);
    return;
  }
  // The versions must be equal, so a client newer than the list is turned away too. Port and
  // address stay as they were in that case.
  if (serverList->version != AllCfg::Ver) return OfferDownload(serverList->version);

  // These must be set before StartSocket, since the client takes its endpoint from them.
  AllCfg::Port = serverList->port;
  AllCfg::CfgIp = serverList->address;
  LoginState::p = LoginState::kListAccepted;
  // With a notice to show, the start goes on only through the callback given to the panel; without
  // one it goes on at once.
  if (serverList->showsNotice && DeviceSettings::可以自动弹出公告()) {
    UIPanel::Open<GameNoticePanel>().InitShowWeb(NewestVersion(), AllCfg::WebUrlGG, true,
                                                 {this, &GM::StartSocket});
  } else {
    StartSocket();
  }
}

void GM::StartSocket() {
  if (Client) return Log::Info("Client == null");
  CreateClient();
  AddListener(Cmd::LinkOk, {this, &GM::OnLinkOk});
  AddListenerErr(Cmd::LinkErr, {this, &GM::OnLinkErr});
  // This also makes the static handlers come before those of any screen, which the login box counts on.
  AddListener(Cmd::ErrorMsg, {kStatic, &GM::错误处理});
  // The socket is opened last, when the handlers for its success, its failure and error messages
  // are in place.
  Client->InitSocket();
}

void GM::OnLinkOk(const Msg& msg) {
  IsOnLinkOk = true;
  LoginState::p = LoginState::kLinked;
  // A differing version stops here with the notice panel: neither the login handlers are added nor
  // a login sent.
  if (const Ref<SysCfg> version = VersionRecord(msg); version->Info != AllCfg::Ver) {
    UIPanel::Open<GameNoticePanel>().InitShow(GameNotice::GetLast(), version);
    return;
  }
  OnLinkOkFollow();
  // In the next frame, after the start scene that the login may load, which would otherwise take it along.
  VornWaitGM(0, {kStatic, [] { ShowMsgInfo("服务器连接成功."); }});
}

void GM::OnLinkOkFollow() {
  // The handlers come before the login is sent, because its answers lead to them.
  AddListeners();
  if (IsDebug) {
    // A debug run signs in with the test account and looks at neither the saved login nor
    // AutoLink.
    SendLoginAction(TestUserName, TestPassword);
  } else if (LoginState::AutoLink && (LoginState::HasSavedLogin() || !LoginState::Token.empty())) {
    SendLoginAction(LoginState::Username, LoginState::Password);
  } else {
    ui::Scenes::Load("StartScene");
  }
}

void GM::AddListeners() {
  Company::InitListener();
  AddListenerErr(Cmd::ErrorMsg, {this, &GM::ErrorMsg});
  AddListener(Cmd::LoadConfigs, {this, &GM::LoadConfigs});
  AddListener(Cmd::LoadData, {this, &GM::LoadData});
}

void GM::SendLoginAction(const std::string& username, const std::string& password) {
  // A token takes precedence; name and password are used only when there is none.
  if (LoginState::Token.empty()) {
    Company::LoginSend(password, username, nullptr);
  } else {
    Company::LoginSend(LoginState::Token, nullptr);
  }
}

void GM::OnLinkErr(const Msg&) {
  ShowMsgInfo("已经掉线,等待2秒尝试重新链接!");
  VornWaitGM(kReconnectSeconds, {this, &GM::_尝试重新链接});
}

void GM::_尝试重新链接() {
  // Close may have removed the client during the two seconds of waiting.
  if (!Client) return;
  // A login sent over the lost connection no longer counts as sent.
  Company::IsLoginSend = false;
  Client->InitSocket();
}

void GM::LoadConfigs(const Msg& msg) {
  Log::Info("LoadConfigs");
  // The data is asked for from here, so LoadData follows the configurations.
  SendMsg(Cmd::LoadData);
  // A time of zero or less leaves the clock offset as it is.
  if (msg.Seconds > 0) {
    GT::SetServerSeconds(msg.Seconds);
    Log::Info(Format("GT.SecondsService:{0}", GT::SecondsService));
  }
  LoginState::p = LoginState::kConfigsLoaded;
  if (is_localhost && platform::ThisDevice().IsDevelopmentRun()) ShowMsgInfo("这是本地测试");
}

void GM::LoadData(const Msg&) {
  LoginState::p = LoginState::kDataLoaded;
  // Only the first load schedules this; loads after a reconnection find the flag already cleared.
  if (std::exchange(isFirst, false)) VornWaitGM(kUploadDelaySeconds, {this, &TaptapUtils::OnLoadData});
  // The pump adds frame times until 0.25 is reached, so starting from -1 puts the first building
  // check about 1.25 seconds after the load.
  CheckBuildActTime = -1;
  if (const Ref<Company> self = Company::Self(); Company::Cid > 0 && self && self->Vip >= kAdministratorVip) {
    DeviceSettings::SetIsGm(true);
  }
  // What these actions queue in their turn waits for the pump.
  for (std::size_t waiting = ActionList.Size(); waiting > 0; --waiting)
    ActionList.TryPop().value_or(nullptr)();
}

void GM::错误处理(Msg& msg) {
  // Messages without the error parameter are left alone.
  if (msg.Param != Param::Error) return;
  // A command has one error handler only, and that of Login belongs to the saved-login card.
  if (msg.Cmd == Cmd::Login) Company::IsLoginSend = false;
  // The text is written into the message itself, hence the non-const reference; a text that the
  // server sent is kept.
  if (msg.Message.empty() && msg.Code > 0) msg.Message = ErrorText(msg.Code);
  if (msg.ErrorLv == ErrorLv::Db) {
    ShowMsgBox("服务器数据错误,请联系管理员\n" + msg.Message);
  } else {
    ShowMsgInfo(msg.Message);
  }
}

void GM::ErrorMsg(const Msg& msg) {
  if (msg.ErrorLv == ErrorLv::Db) {
    ShowMsgBox(msg.Message + "\r\n请联系管理员!");
  } else if (msg.Message.empty()) {
    // An error without a text goes to the log and is not shown.
    Log::Warning(msg.LogForm());
  } else {
    ShowMsgInfo(msg.Message);
  }
  Log::Info("Error:" + msg.LogForm());
}

}  // namespace game
