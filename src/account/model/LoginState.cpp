/*
 * Keeps the username and password in the device's credential store and the company's text in its
 * settings. ReadSavedLogin copies them into the static fields, SaveLogin writes to the device
 * alone, and LoginOut clears both.
 */
#include "account/model/LoginState.h"

#include "account/model/Company.h"
#include "account/model/TaptapUtils.h"
#include "platform/Platform.h"

namespace game {
namespace {

constexpr const char* kUsernameKey = "Username";
constexpr const char* kPasswordKey = "Password";
constexpr const char* kCompanyKey = "cpy";

}  // namespace

// The password is read only once the username has arrived, and the fields are filled before `done`
// runs. Without a username they stay as they were; a missing password becomes empty, so
// HasSavedLogin is false.
void LoginState::ReadSavedLogin(Action<> done) {
  using Secret = std::optional<std::string>;
  platform::Credentials().Read(kUsernameKey, [done = std::move(done)](const Secret& username) {
    if (!username) return done();
    platform::Credentials().Read(kPasswordKey, [done, username](const Secret& password) {
      Username = *username;
      Password = password.value_or("");
      _cpy = platform::Settings().GetString(kCompanyKey);
      done();
    });
  });
}

void LoginState::SaveLogin(const std::string& username, const std::string& password) {
  const Ref<Company> company = Company::Self();
  // The company's text is part of what is saved, so nothing is written until a login has made
  // Self() available.
  if (!company) return;
  platform::Credentials().Write(kUsernameKey, username);
  platform::Credentials().Write(kPasswordKey, password);
  platform::Settings().Set(kCompanyKey, company->ToString());
}

void LoginState::LoginOut() {
  IsLoginOut = true;
  platform::Credentials().Remove(kUsernameKey);
  platform::Credentials().Remove(kPasswordKey);
  platform::Settings().Remove(kCompanyKey);
  Username.clear();
  Password.clear();
  _cpy.clear();
  Token.clear();
  TaptapUtils::Logout();
}

}  // namespace game
