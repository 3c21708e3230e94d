/*
 * Gathers log lines for tests by swapping its own sink into the global Log and putting the former
 * one back on destruction; readers get copies taken under the lock.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Strings.h"

namespace game::test {

/// Collects the log's lines for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : previous_(Log::SetSink([this](Log::Level, std::string_view line) {
          const std::scoped_lock lock(mutex_);
          lines_.emplace_back(line);
        })) {}
  ~LogCapture() { Log::SetSink(std::move(previous_)); }

  std::vector<std::string> Lines() const {
    const std::scoped_lock lock(mutex_);
    return lines_;
  }

  /// How many lines hold `part`.
  int Count(std::string_view part) const {
    const auto holdsPart = [part](const std::string& line) { return Contains(line, part); };
    return static_cast<int>(std::ranges::count_if(Lines(), holdsPart));
  }

  bool Has(std::string_view part) const { return Count(part) > 0; }

 private:
  // Declared ahead of previous_, whose initialiser installs the sink: the mutex and the list
  // already exist when the first line arrives.
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

}  // namespace game::test
