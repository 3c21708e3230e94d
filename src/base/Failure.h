#pragma once

#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace game {

/// What our own checks throw. Whoever called the failing handler logs it and the game goes on.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& text);

 private:
  friend std::string StackTraceOf(const std::exception& failure);

  std::array<void*, 16> frames_{};
  int frameCount_ = 0;
};

/// The calls that led to a Failure, as addresses for addr2line. Other exceptions give only their class.
std::string StackTraceOf(const std::exception& failure);

/// Logs the exception being handled as a warning. Call it only inside a catch block.
void LogCurrentFailure(std::string_view context = {}) noexcept;

/// Runs `work`; a failure is logged and gives false. No exception may cross Qt, so every function that
/// Qt calls goes through here.
template <class Work>
bool Guarded(Work&& work, std::string_view context = {}) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    LogCurrentFailure(context);
    return false;
  }
}

/// How many failures have been caught and logged in this run.
int CaughtFailureCount() noexcept;

}  // namespace game
