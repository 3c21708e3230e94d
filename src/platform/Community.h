#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game::platform {

/// The end of an asynchronous operation: its value, or the exception that it failed with.
template <class T = std::monostate>
class Outcome {
 public:
  Outcome() = default;
  explicit Outcome(T value) : value_(std::move(value)) {}

  static Outcome Failure(std::exception_ptr error) {
    Outcome outcome;
    outcome.error_ = std::move(error);
    return outcome;
  }

  bool Failed() const { return error_ != nullptr; }

  /// The value; throws what the operation failed with.
  const T& Get() const {
    if (error_) std::rethrow_exception(error_);
    return value_;
  }

 private:
  T value_{};
  std::exception_ptr error_;
};

/// A failure that the community platform itself reports.
class CommunityError : public std::runtime_error {
 public:
  CommunityError(int code, const std::string& message) : runtime_error(message), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

struct CommunityConfig {
  std::string clientId;
  std::string clientToken;
  std::string endpoint;
  std::string region;
};

struct CommunityUser {
  using Field = std::variant<int, std::string>;

  /// Identifies the user and is their login token at the game server: never log it.
  std::string objectId;
  std::map<std::string, Field> fields;
};

struct CloudObject {
  using Field = std::variant<std::string, CommunityUser>;

  std::string className;
  std::map<std::string, Field> fields;
};

struct LeaderboardQuery {
  static constexpr int kCurrentVersion = -1;

  std::string statistic;
  std::string memberType;
  int version = kCurrentVersion;
  int skip = 0;
  int limit = 1;
};

struct LeaderboardEntry {
  /// Counted from 0.
  int rank = 0;
  CommunityUser user;
  double value = 0;
};

/// The outside game-community platform: accounts, leaderboards and the community page.
/// Every completion and event runs on the main thread.
class Community {
 public:
  enum class LogLevel { Debug, Warning, Error, Other };

  template <class T = std::monostate>
  using Done = std::function<void(const Outcome<T>&)>;
  using MaybeUser = std::optional<CommunityUser>;
  using Statistics = std::map<std::string, double>;
  using Entries = std::vector<LeaderboardEntry>;
  using LogHandler = std::function<void(LogLevel, const std::string& text)>;
  using PageEventHandler = std::function<void(int code, const std::string& text)>;

  virtual ~Community() = default;

  virtual void Initialise(const CommunityConfig& config) = 0;
  virtual void SetLogHandler(LogHandler handler) = 0;

  /// The user whom the platform remembers from an earlier login.
  virtual void GetCurrentUser(Done<MaybeUser> done) = 0;
  /// Logs in through the platform's own screen, with no extra permissions.
  virtual void Login(Done<MaybeUser> done) = 0;
  virtual void Logout(Done<> done) = 0;
  virtual void SaveUser(const CommunityUser& user, Done<> done) = 0;

  /// Submits values under the leaderboard's own update rule, without forcing an overwrite.
  virtual void UpdateStatistics(const CommunityUser& user, const Statistics& statistics, Done<> done) = 0;
  virtual void QueryAround(const CommunityUser& user, const LeaderboardQuery& query, Done<Entries> done) = 0;

  virtual void SetPageEventHandler(PageEventHandler handler) = 0;
  virtual void FetchNotifications() = 0;

  virtual void SaveObject(const CloudObject& object, Done<> done) = 0;
};

}  // namespace game::platform
