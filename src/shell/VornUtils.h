#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"

namespace game::VornUtils {

/// A whole number that may have white space around it and commas in it; `mr` for anything else.
inline int Parse(std::optional<std::string_view> text, int mr = -1) {
  return text ? TryParseInt(ReplaceAll(Trim(*text), ",", "")).value_or(mr) : mr;
}

/// The names of the 3D templates in a resource folder.
std::vector<std::string> GetFileList(const std::string& dirName);

}  // namespace game::VornUtils
