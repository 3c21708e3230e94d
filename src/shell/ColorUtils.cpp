/*
 * Turns hexadecimal text into colours and picks those of texts and market rows.
 */
#include "shell/ColorUtils.h"

#include <charconv>
#include <string>

#include "base/Failure.h"
#include "base/Strings.h"

namespace game::ColorUtils {

Color GetColorByStr(std::string_view str, float a) {
  constexpr int kDigits = 6;
  constexpr int kHexadecimal = 16;
  if (Utf16Length(str) != kDigits) return {};
  std::uint32_t rrggbb = 0;
  const char* end = str.data() + str.size();
  // Parsing stops at the first character that is no hexadecimal digit: `12G456` ends at the G,
  // short of `end`, and throws.
  if (std::from_chars(str.data(), end, rrggbb, kHexadecimal).ptr != end) {
    throw Failure("not a colour: " + std::string(str));
  }
  return Color::Rgb(rrggbb, a);
}

Color GetTextColorByLevel(TextColor tc) {
  switch (tc) {
    case TextColor::黄白:
      return GetColorByStr("FFFBB3");
    case TextColor::暗黄:
      return GetColorByStr("B49D1F");
    case TextColor::亮黄:
      return GetColorByStr("FFF542");
    case TextColor::红色:
      return GetColorByStr("FF0000");
    // 浅白 has no case of its own and gets this grey.
    default:
      return GetColorByStr("C8C8C8");
  }
}

Color GetMarketItemColor(bool isSelf, bool jiou) {
  // Own rows keep one tint; only the others alternate, by opacity.
  return isSelf ? GetColorByStr("B57C17", 0.23F) : GetColorByStr("000000", jiou ? 0.2F : 0.07F);
}

}  // namespace game::ColorUtils
