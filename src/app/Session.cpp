/*
 * Copies every setting to its holder before Launch, so that the manager starts with them in place.
 */
#include "app/Session.h"

#include "account/model/TaptapUtils.h"
#include "shell/AllCfg.h"

namespace game {

Session::Session(const AppConfig& config) {
  AllCfg::SetWebHost(config.WebHost);
  AllCfg::CommunityGroup = config.CommunityGroup;
  TaptapUtils::Config = config.community;
  manager_.IsDebug = config.IsDebug;
  manager_.TestUserName = config.TestUserName;
  manager_.TestPassword = config.TestPassword;
  manager_.is_localhost = config.is_localhost;
  manager_.Launch();
}

// The body runs before members are destroyed, so `manager_` still exists during Close.
Session::~Session() { GM::Close(); }

}  // namespace game
