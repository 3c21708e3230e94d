/*
 * Captures the call stack when a Failure is built, turns it into text on request, and logs and
 * counts the exception that a catch block is handling. The constructor stores bare addresses; the
 * cost of describing them falls on StackTraceOf.
 */
#include "base/Failure.h"

#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Log.h"
#include "base/TypeName.h"

namespace game {
namespace {

std::atomic<int> caughtFailures{0};

std::string CurrentFailureText() {
  try {
    // Throwing again inside the handler gives access to the exception by type. With no exception
    // in flight, this would end the program.
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

Failure::Failure(const std::string& text) : std::runtime_error(text) {
  frameCount_ = backtrace(frames_.data(), static_cast<int>(frames_.size()));
}

std::string StackTraceOf(const std::exception& failure) {
  std::string trace = TypeName(typeid(failure));
  const auto* own = dynamic_cast<const Failure*>(&failure);
  if (!own) return trace;
  // The symbols come in one malloc'ed block, so freeing the array frees its strings too. It is
  // null when memory runs out, which the loop tests.
  const std::unique_ptr<char*[], decltype(&std::free)> frames(
      backtrace_symbols(own->frames_.data(), own->frameCount_), &std::free);
  for (int i = 0; frames && i < own->frameCount_; ++i) trace.append("\n  at ").append(frames[i]);
  return trace;
}

void LogCurrentFailure(std::string_view context) noexcept {
  ++caughtFailures;
  const std::string text = CurrentFailureText();
  Log::Warning(context.empty() ? text : std::string(context) + ": " + text);
}

int CaughtFailureCount() noexcept { return caughtFailures; }

}  // namespace game
