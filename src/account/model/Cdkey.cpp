/*
 * Redeeming is one CdkeyLoadOnce message; the caller's handler goes with it.
 */
#include "account/model/Cdkey.h"

#include "shell/GM.h"

namespace game {

void Cdkey::SendCheckCode(const std::string& code, const ReplyHandler& act) {
  GM::SendMsgS(Cmd::CdkeyLoadOnce, code, act);
}

}  // namespace game
