#pragma once

#include "core/ReplyHandler.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The ways of logging in: the community platform for everybody, and an account on an administrator's device.
class LoginBox : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// Shows or hides the agreement's tick. Nothing depends on it.
  void SetOK(bool isok) { _勾选.SetActive(isok); }

  Vbutton 登录错误{this, "登录错误"};
  ui::Group 注册账号{this, "注册账号"};
  ui::Input _账号输入{&注册账号, "_账号输入"};
  ui::Input _密码输入{&注册账号, "_密码输入"};
  Vbutton _注册{&注册账号, "_注册"};
  Vbutton _登录{&注册账号, "_登录"};
  Vbutton _同意协议{this, "_同意协议"};
  ui::Group _勾选{this, "_勾选"};
  Vbutton _查看协议{this, "_查看协议"};
  Vbutton Tap登录{this, "Tap登录"};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void StartPlatformLogin();
  void TaptapToken(const std::string& objectId);
  void _登录检查();
  void _登录回调(const Msg& msg);

  // The current attempt: an account or a token, never both.
  std::string username;
  std::string password;
  std::string token;
};

}  // namespace game
