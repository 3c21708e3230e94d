/*
 * Shows either the saved login's card or the login box, and moves to the main scene once loading
 * is complete. Both start hidden until ShowLogin picks one.
 */
#include "account/view/start/LoginStart.h"

#include "account/model/Company.h"
#include "base/Failure.h"
#include "engine/Scenes.h"
#include "shell/GT.h"

namespace game {
namespace {

/// The card still logs in when its picture and name are lost.
Ref<Company> SavedCompany() {
  Ref<Company> company = Company::New({.Name = LoginState::Username});
  Guarded([&] { company = Company::New(wire::FromJson<wire::Company>(LoginState::_cpy)); }, "cpy");
  return company;
}

}  // namespace

void LoginStart::Awake() {
  _初次登录.SetActive(false);
  _再次登录.SetActive(false);
  _init_show();
}

void LoginStart::_init_show() {
  // The flag is used up here: this call skips reading the saved login, the next one reads it
  // again.
  if (std::exchange(IsLoginOut, false)) {
    ShowLogin();
  } else {
    ReadSavedLogin({this, &LoginStart::ShowLogin});
  }
}

void LoginStart::ShowLogin() {
  _初次登录.SetActive(!HasSavedLogin());
  _再次登录.SetActive(HasSavedLogin());
  if (HasSavedLogin()) _再次登录._initShow(Username, Password, *SavedCompany(), *this);
}

void LoginStart::_remove_login_data() {
  LoginOut();
  _init_show();
}

void LoginStart::Update(float) {
  // `lastp` starts at -1, so the bar is drawn on the first update even when `p` is 0.
  if (p != lastp) {
    lastp = p;
    const float share = static_cast<float>(p) / kDataLoaded;
    bu.InitShow(share);
    bu._value_text.Set(GT::FPer(share, 0));
  }
  if (p >= kDataLoaded) {
    // Without the reset, the next update would load the scene again.
    p = lastp = 0;
    ui::Scenes::Load("MainScene");
  }
}

}  // namespace game
