#include "base/Failure.h"

#include <atomic>
#include <string>

#include "base/Log.h"

namespace game {
namespace {

std::atomic<int> caughtFailures{0};

std::string CurrentFailureText() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

void LogCurrentFailure(std::string_view context) noexcept {
  ++caughtFailures;
  const std::string text = CurrentFailureText();
  Log::Warning(context.empty() ? text : std::string(context) + ": " + text);
}

int CaughtFailureCount() noexcept { return caughtFailures; }

}  // namespace game
