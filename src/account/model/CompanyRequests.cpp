/*
 * Checks and sends the company's requests, the login among them. Both forms of LoginSend end in
 * SendLogin, and the reply comes back through the listener that InitListener registers, so that
 * has to run before the first login. LoginSuccess then sets Cid, which Self() depends on, and asks
 * for the configurations. Several requests share Cmd::CompanyModify and differ by the CpyAct code
 * in Num.
 */
#include "account/model/Company.h"
#include "account/model/LoginState.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/Platform.h"
#include "shell/AllCfg.h"
#include "shell/GM.h"

namespace game {
namespace {

// Name lengths count UTF-16 units, so a common Chinese character counts as 1 and an emoji as 2 or
// more. Both limits are themselves allowed.
constexpr int kMinNameLength = 3;
constexpr int kMaxNameLength = 10;
constexpr int kRenameGold = 200;

/// Registration, the agreement and company creation can all be open when a login succeeds.
constexpr int kLoginWindows = 3;

// Either form of credentials travels with the game's version and the package identifier.
void SendLogin(LoginMessage credentials, const ReplyHandler& action) {
  GM::SendMsg(Cmd::Login,
              {.Message = AllCfg::Ver,
               .LoginMessage = std::move(credentials),
               .Messages = {platform::ThisDevice().PackageIdentifier()}},
              action);
}

// The number sent is the position in CpyAct, so reordering that enum or inserting into it changes
// what the requests mean.
constexpr int Code(CpyAct act) { return static_cast<int>(act); }

}  // namespace

void Company::InitListener() { GM::AddListener(Cmd::Login, {kStatic, &LoginSuccess}); }

void Company::LoginSend(const std::string& token, const ReplyHandler& action) {
  if (IsLoginSend) return;
  // Set before the reply is due, so a second call in the meantime returns at once and its `action`
  // is dropped. LoginSuccess clears the flag when a reply holds no company, which lets the token
  // be sent again.
  IsLoginSend = true;
  SendLogin({.Token = token}, action);
}

bool Company::LoginSend(const std::string& password, const std::string& username,
                        const ReplyHandler& action) {
  if (Utf16Length(username) < kMinUsernameLength) {
    GM::ShowMsgInfo("账号不可小于4位");
    return false;
  }
  if (Utf16Length(password) < kMinPasswordLength) {
    GM::ShowMsgInfo("密码不可<6位");
    return false;
  }
  SendLogin({.Username = username, .Password = password}, action);
  return true;
}

void Company::LoginSuccess(const Msg& msg) {
  GM::CloseTopWindows(kLoginWindows);
  const Ref<Company> company = GetByMsg(msg);
  if (!company) {
    Log::Info("Null.LoginSuccess:" + msg.LogForm());
    IsLoginSend = false;
    return;
  }
  // Self() looks the player's company up by this id, so it must be set before anything that
  // follows the login asks for it.
  Cid = company->Id;
  Log::Info("登录成功, 点击[登录游戏]按钮,进入资源加载环节[LoadConfigs,LoadData]");
  GM::SendMsg(Cmd::LoadConfigs);
  LoginState::p = LoginState::kLoggedIn;
}

void Company::SendCreate(int logoid, const std::string& name, const ReplyHandler& act) {
  GM::SendMsg(Cmd::CreateCpy, {.Message = name, .Num = logoid}, act);
}

void Company::SendSearchName(const std::string& name, const ReplyHandler& act) {
  GM::SendMsgS(Cmd::SearchName, name, act);
}

void Company::SendBeginner(const ReplyHandler& act) { GM::SendMsg(Cmd::CompanyBeginner, Msg(), act); }

void Company::SendTapAdReward() {
  GM::SendMsg(Cmd::TapAdReward, Msg(), {kStatic, [](const Msg&) { GM::ShowMsgInfo("成功"); }});
}

void Company::SendLoadRank(int rt, const ReplyHandler& callback) {
  GM::SendMsg(Cmd::CompanyModify, {.Num = Code(CpyAct::排行榜), .Nums = {rt}}, callback);
}

void Company::SendLabel(int rtnum) {
  // Shifted by one so that 0 can mean no title: -1 sends 0, and ranking type 0 sends 1.
  GM::SendMsg(Cmd::CompanyModify, {.Num = Code(CpyAct::设置头衔), .Nums = {rtnum + 1}});
}

void Company::SendLoadOther(const ReplyHandler& act) const { GM::SendMsg(Cmd::CompanyLoadOther, Id, act); }

void Company::SendLandBuy(bool IsGold) const { GM::SendMsg(Cmd::LandBuy, IsGold ? 1 : 0); }

void Company::SendModifyName(const std::string& name, const Action<>& act) const {
  // The length is tested first, so one refusal shows a single box. The gold is that of the
  // player's own company, whichever company this is called on, and exactly 200 is enough.
  if (const int length = Utf16Length(name); length < kMinNameLength || length > kMaxNameLength) {
    GM::ShowMsgBox("名字应大于2小于10个字");
  } else if (Self()->Gold < kRenameGold) {
    GM::ShowMsgBox("金币不足200");
  } else {
    GM::SendMsg2(Cmd::CompanyModify, {.Message = name, .Num = Code(CpyAct::改名)}, act);
  }
}

void Company::SendGGReward(const Action<>& callback) const {
  GM::SendMsg2(Cmd::CompanyModify, Code(CpyAct::阅读公告奖励), callback);
}

void Company::SendModifyBlacklist(int Cidto, int remove) const {
  GM::SendMsg(Cmd::CompanyModify, {.Num = Code(CpyAct::黑名单), .Nums = {Cidto, remove}});
}

}  // namespace game
