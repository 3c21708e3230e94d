#pragma once

#include <optional>
#include <string_view>

#include "base/Strings.h"

namespace game::VornUtils {

/// A whole number that may have white space around it and commas in it; `mr` for anything else.
inline int Parse(std::optional<std::string_view> text, int mr = -1) {
  return text ? TryParseInt(ReplaceAll(Trim(*text), ",", "")).value_or(mr) : mr;
}

}  // namespace game::VornUtils
