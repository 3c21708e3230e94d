#pragma once

#include <string>

#include "base/Action.h"

namespace game::WebUtils {

/// Takes true and the body, or false and what went wrong.
using Callback = Action<bool, const std::string&>;

/// Starts an HTTP GET and returns at once; `callback` runs later on the main thread. `timeout` is in seconds.
void Get(const std::string& url, Callback callback, int timeout = 15);

/// The time-out for the pages of the game's own web host.
inline constexpr int kPageTimeout = 10;

}  // namespace game::WebUtils
