/*
 * Fills the saved login's card and logs in with what `_initShow` was given, so that must run
 * before a tap. A refused or unsent login ends in LoginErr.
 */
#include "account/view/start/AutoLogin.h"

#include "account/model/Company.h"
#include "account/view/start/LoginStart.h"
#include "shell/GM.h"

namespace game {

void AutoLogin::Awake() {
  _登录.OnClick({this, &AutoLogin::LogIn});
  _切换账号.OnClick({this, [this] { ls->_remove_login_data(); }});
}

void AutoLogin::_initShow(std::string savedUsername, std::string savedPassword, const Company& Self,
                          LoginStart& scene) {
  _image.Set(Self.Sprite());
  _name.Set(Self.Name);
  username = std::move(savedUsername);
  password = std::move(savedPassword);
  ls = &scene;
}

void AutoLogin::LogIn() {
  // The handler outlives the card: a login that is refused after a reconnection is forgotten too.
  GM::AddListenerErr(Cmd::Login, {kStatic, [scene = ls](const Msg&) { LoginErr(scene); }});
  // The password comes before the username. A false result means that no reply is awaited, so the
  // failure is handled at once.
  if (Company::LoginSend(password, username, {kStatic, &Company::LoginSuccess})) {
    LoginStart::AutoLink = true;
  } else {
    LoginErr(ls);
  }
}

void AutoLogin::LoginErr(const Weak<LoginStart>& scene) {
  // Forgetting comes first and needs no scene, so it happens even when the scene is gone.
  LoginStart::LoginOut();
  if (scene) scene->_init_show();
}

}  // namespace game
