#pragma once

#include "account/model/LoginState.h"
#include "account/view/start/AutoLogin.h"
#include "account/view/start/LoginBox.h"
#include "shell/panel/GameScene.h"
#include "shell/widgets/BarUnit.h"

namespace game {

/// The start scene: the saved login's card or the login box, over the progress of start-up. It gives way to
/// the main scene when the player's data has arrived.
class LoginStart : public GameScene, public LoginState {
 public:
  using GameScene::GameScene;

  /// Reads the saved login, then shows the card or the box.
  void _init_show();
  void _remove_login_data();

  BarUnit bu{this, "bu"};
  LoginBox _初次登录{this, "_初次登录"};
  AutoLogin _再次登录{this, "_再次登录"};

 protected:
  void Awake() override;
  void Update(float seconds) override;

 private:
  void ShowLogin();

  int lastp = -1;
};

}  // namespace game
