#pragma once

#include <optional>
#include <string>

#include "base/Action.h"
#include "platform/Community.h"
#include "shell/Records.h"

namespace game {

/// The game's one link to the community platform. Every operation returns at once and goes on later on the
/// main thread; no failure of the platform stops the game.
class TaptapUtils {
 public:
  /// The keys that the platform issued for this app; from the settings.
  static inline platform::CommunityConfig Config;

  /// Only the first call does anything, even when it fails.
  static void Init();
  static void SetEmbeddedMoments();

  /// `login_succ` gets the user's object id, or an empty text when the platform reports an error. It does not
  /// run when the player backs out or something else goes wrong.
  static void LoginAsync(Action<const std::string&> login_succ);
  static void Logout();

  /// Empty without a platform login in this run.
  static std::string Nickname();

  /// Once in a run, tells the platform which company is the user's and what it is worth.
  static void OnLoadData();

  /// `act` gets the player's place on the leaderboard of company values, counted from 1, if there is one.
  static void GetRank(Action<int> act);

  static void MoneyLog(const CompanyLog& clog);

  /// The throttle of all uploads. `fun` names the caller in the log.
  static bool CheckLasttime(const std::string& fun);

  /// Where the platform's anti-addiction check would start. This game has none, so `callback` never runs.
  static void Anti(const std::string& /*userid*/, const Action<int, const std::string&>& /*callback*/) {}

 private:
  static void LogInOnScreen(const Action<const std::string&>& login_succ);
  static bool Accept(const platform::Community::MaybeUser& user,
                     const Action<const std::string&>& login_succ);
  static void SaveIdentity(const Company& company);
  static void UploadStatistics();

  static inline bool isInit = false;
  static inline int lasttime = 0;
  static inline bool OnLoadDataOnce = false;
  static inline platform::Community::MaybeUser currentUser;
};

}  // namespace game
