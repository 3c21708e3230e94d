/*
 * Runs the settings for volumes, the map switch, gift codes, account binding, logout and reset.
 * Awake attaches the handlers, and OnEnable refreshes the map switch, the test button and the
 * version. Binding goes from Bind through the TapTap login to SendToken, and the server's reply
 * renews the button. Logout and reset both end in RestartSoon, which leads to ReStartGame after a
 * short delay.
 */
#include "account/view/settings/SysSetMB.h"

#include "account/model/Cdkey.h"
#include "account/model/LoginState.h"
#include "account/model/TaptapUtils.h"
#include "account/model/User.h"
#include "account/view/settings/OaidGetter.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "platform/Platform.h"
#include "shell/AllCfg.h"
#include "shell/GM.h"
#include "shell/VornSounds.h"

namespace game {
namespace {

constexpr float kRestartDelay = 0.5F;

// Also false while the player's account is not found, so a true result means that there is an
// account to bind.
bool CanBind() {
  const Ref<User> account = User::Self();
  return account && account->Token.empty();
}

}  // namespace

void SysSetMB::Awake() {
  退出账号.OnClick({this, &SysSetMB::LogOut});
  激活码领取.OnClick({this, &SysSetMB::Redeem});
  重置账号.OnClick({this, &SysSetMB::AskToReset});
  绑定TAP.OnClick({this, &SysSetMB::Bind});
  测试按钮.OnClick({kStatic, &OaidGetter::ShowMsg});
  地图防卡顿.OnClicked = {this, [this] { SetMapKdKey(地图防卡顿.IsChoice()); }};
  ShowBinding();
  WireVolumes();
  if (platform::ThisDevice().IsPhone()) jo = platform::ThisDevice().GetRestartComponent(Name());
}

void SysSetMB::OnEnable() {
  地图防卡顿.SetIsChoice(MapKdKey());
  测试按钮.SetActive(IsGm());
  当前版本.Set(Format("当前版本:v{0}", AllCfg::Versmall));
}

void SysSetMB::WireVolumes() {
  // The stored setting and the running audio are separate, so a change goes to both.
  音量大小.OnChanged({kStatic, [](float volume) {
                        SetSoundsValue(volume);
                        VornSounds::Audio().SetValue(volume);
                      }});
  背景音量大小.OnChanged({kStatic, [](float volume) {
                            SetSoundsValueBG(volume);
                            VornSounds::Audio().SetValueBG(volume);
                          }});
  音量大小.SetFill(SoundsValue());
  背景音量大小.SetFill(SoundsValueBG());
}

void SysSetMB::Redeem() {
  if (激活码.Get().empty()) return GM::ShowMsgInfo("请先输入激活码");
  Cdkey::SendCheckCode(激活码.Get(), {this, [](const Msg& reply) {
                                        for (const std::string& line : reply.Messages) GM::ShowInfo(line);
                                      }});
}

void SysSetMB::ShowBinding() {
  绑定TAP.SetInteractable(CanBind());
  // The TapTap nickname comes first, then the account's user name; when both are empty the button
  // keeps its text.
  std::string label = TaptapUtils::Nickname();
  if (const Ref<User> account = User::Self(); label.empty() && account) label = account->Username;
  if (!label.empty()) 绑定TAP.SetText(std::move(label));
}

void SysSetMB::Bind() {
  // Checked again at the tap, since the account can have been bound after the button was last
  // refreshed.
  if (!CanBind()) return;
  GM::按钮禁用_秒(&绑定TAP);
  TaptapUtils::LoginAsync({this, &SysSetMB::SendToken});
}

void SysSetMB::SendToken(const std::string& token) {
  // Without a token the binding ends here and nothing is sent.
  if (token.empty()) return;
  User::Self()->SendSetToken(token,
                             {this, [this](const Msg&) {
                                // The nickname comes from outside the game, so it is escaped
                                // before it joins the message.
                                GM::ShowMsgInfo("与[" + EscapeMarkup(TaptapUtils::Nickname()) + "]绑定成功!");
                                ShowBinding();
                              }});
}

void SysSetMB::LogOut() {
  // The logout comes before the box, so it holds even if the box is never confirmed; the handler
  // only restarts the app.
  LoginState::LoginOut();
  GM::ShowMsgBox(
      "该功能将会在后面的版本取消!\n该功能将会在后面的版本取消!"
      "\n\n已清除当前账号记录\n重启APP后可登录新账号\n\n"
      "请注意,每位玩家只允许经营一个账号\n否则可能面临删号处理!\n.",
      {this, [this] {
         if (jo) GM::ShowMsgInfo("重启游戏中..");
         RestartSoon();
       }});
}

void SysSetMB::AskToReset() {
  // The first of two questions: its handler opens the box of ConfirmReset, whose handler calls
  // SendReset. Nothing reaches the server until both are confirmed.
  GM::ShowMsgBox(Format("你确定要重置账号?\n这样将会删掉所有的\n建筑,物品,科技等.\n第一次重置需要注册满3天\n"
                        "之后每次重置至少需要间隔{0}天",
                        AllCfg::ReGameLastDays),
                 {this, &SysSetMB::ConfirmReset});
}

void SysSetMB::ConfirmReset() {
  GM::ShowMsgBox("真的要清空账号?\n一旦重置,无法恢复!", {this, &SysSetMB::SendReset});
}

void SysSetMB::SendReset() {
  GM::SendMsg2(Cmd::CompanyReGame, {this, [this] {
                                      // Runs on the server's reply, so the app does not restart
                                      // before the reset is answered.
                                      GM::ShowMsgBox("已重置账号,请关闭APP,重新登录!");
                                      RestartSoon();
                                    }});
}

void SysSetMB::RestartSoon() { GM::VornWaitGM(kRestartDelay, {this, &SysSetMB::ReStartGame}); }

void SysSetMB::ReStartGame() {
  GM::Close();
  if (jo) {
    jo->Restart();
  } else {
    platform::ThisDevice().Relaunch();
  }
}

}  // namespace game
