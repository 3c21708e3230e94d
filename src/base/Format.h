#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

// The game writes numbers in one culture, whatever the device says. Halves round to even, and a value that
// rounds to zero has no sign.
namespace game {

/// Fills a text's "{0}", "{1}"… A float is written in its shortest form (12.3).
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
  return fmt::format(pattern, std::forward<Args>(args)...);
}

/// 1234.50
std::string FormatFixed(double value, int decimals);

/// 1,234.50
std::string FormatNumber(double value, int decimals);

/// ¥1,234.50 and -¥1,234.50
std::string FormatCurrency(double value, int decimals);

/// 12.50% for 0.125
std::string FormatPercent(double fraction, int decimals);

/// The shortest text that reads back as the same value: 12.3, 5, 0.25.
std::string FormatShort(float value);
std::string FormatShort(double value);

}  // namespace game
