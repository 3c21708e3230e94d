#pragma once

#include <string>

#include "base/Action.h"

namespace game {

/// What is known of the player's login during the run, and the login that is saved on the device.
/// The start scene shows it; the game manager logs in again with it after a reconnection.
struct LoginState {
  // The steps of start-up, as values of `p`.
  static constexpr int kListRequested = 5;
  static constexpr int kListAccepted = 15;
  static constexpr int kLinked = 25;
  static constexpr int kLoggedIn = 50;
  static constexpr int kConfigsLoaded = 75;
  static constexpr int kDataLoaded = 100;

  /// The progress of start-up, in percent.
  static inline int p = 0;

  /// The saved login, as it was last read; empty when there is none. `_cpy` is the company's text form.
  static inline std::string Username;
  static inline std::string Password;
  static inline std::string _cpy;

  /// The platform token of the last login that the login box had answered.
  static inline std::string Token;

  /// The player has logged in during this run.
  static inline bool AutoLink = false;

  /// The saved login has just been deleted, so the start scene need not read it.
  static inline bool IsLoginOut = false;

  static bool HasSavedLogin() { return !Username.empty() && !Password.empty(); }

  /// Reads the saved login, when there is one, and then runs `done`.
  static void ReadSavedLogin(Action<> done);

  /// Saves an account login on the device, together with the player's company.
  static void SaveLogin(const std::string& username, const std::string& password);

  /// Forgets the saved login and the one held for this run, and logs the platform user out.
  static void LoginOut();
};

}  // namespace game
