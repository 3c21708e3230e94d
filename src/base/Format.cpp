/*
 * Builds number texts in layers: FormatFixed rounds and settles the sign, FormatNumber adds commas
 * to that, and the currency and percent forms decorate the result. NaN and the infinities pass
 * through all of them without commas, ¥ or %.
 */
#include "base/Format.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string FormatFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
  constexpr int kMostDecimals = 99;
  std::string text = fmt::format("{:.{}f}", value, std::clamp(decimals, 0, kMostDecimals));
  // With two decimals, -0.001 comes out as "-0.00"; no digit but zero is left, so the sign goes.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string FormatNumber(double value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  if (!std::isfinite(value)) return text;
  constexpr size_t kGroup = 3;
  const size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Works leftwards from the point, so an insertion never shifts a place still to come: 1234567
  // gets its commas at 4, then 1.
  for (size_t end = std::min(text.find('.'), text.size()); end > firstDigit + kGroup; end -= kGroup) {
    text.insert(end - kGroup, 1, ',');
  }
  return text;
}

std::string FormatCurrency(double value, int decimals) {
  std::string text = FormatNumber(value, decimals);
  if (std::isfinite(value)) text.insert(text.starts_with('-') ? 1 : 0, "¥");
  return text;
}

std::string FormatPercent(double fraction, int decimals) {
  const std::string text = FormatNumber(fraction * 100, decimals);
  return std::isfinite(fraction) ? text + "%" : text;
}

std::string FormatShort(float value) {
  return std::isfinite(value) && value != 0 ? fmt::format("{}", value) : FormatFixed(value, 0);
}

std::string FormatShort(double value) {
  // Zero takes the other path so that -0 loses its sign.
  return std::isfinite(value) && value != 0 ? fmt::format("{}", value) : FormatFixed(value, 0);
}

}  // namespace game
