/*
 * Checks the lengths of the two inputs here, sends the registration, and passes along the callback
 * that swaps this panel for NewCpyPanel.
 */
#include "account/view/signup/RegPanel.h"

#include "account/model/Company.h"
#include "account/view/signup/NewCpyPanel.h"
#include "base/Strings.h"
#include "shell/GM.h"

namespace game {

void RegPanel::Awake() { _注册按钮.OnClick({this, &RegPanel::Register}); }

void RegPanel::Register() {
  // The message below spells out 4 and 6 itself, so it must change together with these constants.
  if (Utf16Length(_账号.Get()) < Company::kMinUsernameLength ||
      Utf16Length(_密码.Get()) < Company::kMinPasswordLength) {
    GM::ShowMsgInfo("账号不可<4位,密码不可<6位");
    return;
  }
  GM::SendMsg2(Cmd::Register,
               {.LoginMessage = LoginMessage{.Username = _账号.Get(), .Password = _密码.Get()}},
               {this, &RegPanel::_注册回调});
}

void RegPanel::_注册回调() {
  ClosePanel();
  Open<NewCpyPanel>();
}

}  // namespace game
