#pragma once

#include <functional>
#include <string_view>

/// The debug log. Safe on any thread.
namespace game::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// Sends the lines to `sink`, or to stderr again when it is empty. Returns the sink it replaces.
Sink SetSink(Sink sink);

}  // namespace game::Log
