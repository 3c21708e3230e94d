/*
 * Offers two ways to log in, by platform token or by typed account, which meet in `_登录回调`. Each
 * way stores its own credentials and clears the other's before sending. The callback relies on
 * that to decide what to remember for the next login.
 */
#include "account/view/start/LoginBox.h"

#include "account/model/Company.h"
#include "account/model/LoginState.h"
#include "account/model/TaptapUtils.h"
#include "account/model/User.h"
#include "account/view/signup/NewCpyPanel.h"
#include "account/view/signup/RegPanel.h"
#include "account/view/signup/UserAgreementPanel.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "shell/AllCfg.h"
#include "shell/DeviceSettings.h"
#include "shell/GM.h"

namespace game {
namespace {

constexpr int kMinTokenLength = 9;
constexpr float kSecondsUntilHelp = 10;

bool HasCompany(const Msg& loginReply) {
  const Ref<User> user = User::GetByMsg(loginReply);
  // A reply with a user is judged by that user's Cid alone; the company is looked for only when
  // there is no user.
  return user ? user->Cid > 0 : static_cast<bool>(Company::GetByMsg(loginReply));
}

}  // namespace

void LoginBox::Awake() {
  登录错误.SetActive(false);
  SetOK(false);
  _注册.OnClick({this, &UIPanel::Open<RegPanel>});
  _登录.OnClick({this, &LoginBox::_登录检查});
  _同意协议.OnClick({this, [this] { SetOK(true); }});
  _查看协议.OnClick({this, &UIPanel::Open<UserAgreementPanel>});
  Tap登录.OnClick({this, &LoginBox::StartPlatformLogin});
  登录错误.OnClick({this, [] { GM::ShowMsgBox("请联系QQ群管理员处理\nQQ群号:" + AllCfg::CommunityGroup); }});
}

// Typed accounts are offered on a GM device only; this is decided anew each time the box is
// enabled.
void LoginBox::OnEnable() { 注册账号.SetActive(DeviceSettings::IsGm()); }

void LoginBox::StartPlatformLogin() {
  if (!GM::IsOnLinkOk) {
    GM::ShowMsgBox("服务器尚未链接成功.\n请稍后再试!\n\n如果长时间依然未能链接\n请联系QQ群:" +
                   AllCfg::CommunityGroup + "的管理员");
    return;
  }
  TaptapUtils::LoginAsync({this, &LoginBox::TaptapToken});
  // The help button stays hidden for the first ten seconds of an attempt.
  VornWait(kSecondsUntilHelp, {this, [this] { 登录错误.SetActive(true); }});
}

void LoginBox::TaptapToken(const std::string& objectId) {
  // Eight UTF-16 units are refused, nine are accepted.
  if (Utf16Length(objectId) < kMinTokenLength) return GM::ShowMsgBox("登录错误.");
  token = objectId;
  username.clear();
  password.clear();
  GM::ShowInfo("认证成功,正在加载数据.");
  登录错误.SetActive(false);
  注册账号.SetActive(false);
  Company::LoginSend(token, {this, &LoginBox::_登录回调});
}

void LoginBox::_登录检查() {
  username = _账号输入.Get();
  password = _密码输入.Get();
  // With the token empty, the callback also overwrites an earlier LoginState::Token with nothing.
  token.clear();
  Company::LoginSend(password, username, {this, &LoginBox::_登录回调});
}

// Company::LoginSuccess has seen the reply already.
void LoginBox::_登录回调(const Msg& msg) {
  Log::Info("_登录回调:" + msg.LogForm());
  LoginState::Token = token;
  LoginState::AutoLink = true;
  if (!HasCompany(msg)) {
    UIPanel::Open<NewCpyPanel>();
  } else if (Utf16Length(username) >= Company::kMinUsernameLength) {
    LoginState::SaveLogin(username, password);
  }
}

}  // namespace game
