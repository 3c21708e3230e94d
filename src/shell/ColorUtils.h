#pragma once

#include <string_view>

#include "base/Color.h"

namespace game {

/// The levels of text colour.
enum class TextColor { 浅白, 黄白, 暗黄, 亮黄, 红色 };

namespace ColorUtils {

/// The colour of six hexadecimal digits. A text of another length gives transparent black; six characters
/// that are not hexadecimal throw a Failure.
Color GetColorByStr(std::string_view str, float a = 1);

Color GetTextColorByLevel(TextColor tc);

/// The background of a row on the exchange; `jiou` alternates from row to row.
Color GetMarketItemColor(bool isSelf, bool jiou);

}  // namespace ColorUtils
}  // namespace game
