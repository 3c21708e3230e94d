#pragma once

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

class LoginStart;

/// The card of the saved login: one tap logs in.
class AutoLogin : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void _initShow(std::string savedUsername, std::string savedPassword, const Company& Self,
                 LoginStart& scene);

  ui::Image _image{this, "_image"};
  ui::Text _name{this, "_name"};
  Vbutton _登录{this, "_登录"};
  Vbutton _切换账号{this, "_切换账号"};

 protected:
  void Awake() override;

 private:
  void LogIn();

  /// Forgets the saved login, and shows the login box if the start scene is still there.
  static void LoginErr(const Weak<LoginStart>& scene);

  std::string username;
  std::string password;
  Weak<LoginStart> ls;
};

}  // namespace game
