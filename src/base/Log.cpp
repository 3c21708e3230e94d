/*
 * Passes each line to the one shared sink, or to stderr while none is set. A single mutex guards
 * both the sink and its use, so lines from several threads do not mix.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace game::Log {
namespace {

struct State {
  std::mutex mutex;
  Sink sink;
};

// Never destroyed: destructors of other statics may still log at exit.
State& Shared() {
  static auto* state = new State;
  return *state;
}

void Write(Level level, const char* label, std::string_view line) {
  State& state = Shared();
  // Held while the sink runs: a sink that logs or calls SetSink would lock the same mutex again.
  const std::scoped_lock lock(state.mutex);
  if (state.sink) {
    state.sink(level, line);
  } else {
    std::fprintf(stderr, "[%s] %.*s\n", label, static_cast<int>(line.size()),
                 line.empty() ? "" : line.data());
  }
}

}  // namespace

void Info(std::string_view line) { Write(Level::Info, "info", line); }
void Warning(std::string_view line) { Write(Level::Warning, "warning", line); }
void Error(std::string_view line) { Write(Level::Error, "error", line); }

Sink SetSink(Sink sink) {
  State& state = Shared();
  const std::scoped_lock lock(state.mutex);
  return std::exchange(state.sink, std::move(sink));
}

}  // namespace game::Log
