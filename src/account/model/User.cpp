/*
 * Finds the account whose company id matches the player's, and sends a login token while none is
 * bound.
 */
#include "account/model/User.h"

#include "account/model/Company.h"
#include "shell/GM.h"

namespace game {

Ref<User> User::Self() {
  return Find([](const User& user) { return user.Cid == Company::Cid; });
}

void User::SendSetToken(const std::string& token, const ReplyHandler& act) const {
  if (Token.empty()) GM::SendMsgS(Cmd::UserModify, token, act);
}

}  // namespace game
