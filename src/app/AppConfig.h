#pragma once

#include <filesystem>
#include <string>

#include "platform/Community.h"

namespace game {

/// What the deployment decides. The members are named as the keys of the settings file are.
struct AppConfig {
  /// The defaults: the local server, and the user's data folder.
  AppConfig();

  /// The defaults, overridden by an INI file. Throws a Failure of one line for a file or value that will not
  /// do.
  static AppConfig Load(const std::filesystem::path& file);

  std::string WebHost = "http://127.0.0.1:11580";
  std::filesystem::path DataDir;

  /// Log in with the test account at every link.
  bool IsDebug = false;
  std::string TestUserName;
  std::string TestPassword;

  /// Look for the game server on this machine, whatever address the server list gives.
  bool is_localhost = true;

  /// The number of the players' chat group, which the help texts name.
  std::string CommunityGroup;
  std::string PackageIdentifier = "org.dawnport.game";

  /// From the keys CommunityClientId, CommunityClientToken and CommunityEndpoint.
  platform::CommunityConfig community;
};

}  // namespace game
