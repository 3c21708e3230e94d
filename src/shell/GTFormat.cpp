/*
 * Writes durations, money, counts and percentages as short texts. The duration texts start from
 * Duration, which splits the seconds once and keeps the sign apart. The number texts choose a unit
 * or a number of decimals by size and leave the digits to the base formatters. Limits are tested
 * from the largest down, so their order matters.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Checked.h"
#include "base/Format.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

/// A signed number of seconds, taken apart.
struct Duration {
  // Widening to 64 bits before taking the absolute value keeps the smallest int from overflowing.
  explicit Duration(int s) : sign(s < 0 ? "-" : ""), total(std::abs(std::int64_t{s})) {}

  /// What is left after whole `outer` units, in the nearest number of `inner` units.
  int RoundedRest(int outer, int inner) const {
    return RoundToInt(static_cast<double>(total % outer) / inner);
  }

  const char* sign;
  // Must stay declared before the fields below, which are computed from it in declaration order.
  // For 90061 they are 1 day, 25 hours in all, 1 hour of the day, 1 minute and 1 second.
  std::int64_t total;
  std::int64_t days = total / kSecondsPerDay;
  std::int64_t allHours = total / kSecondsPerHour;
  std::int64_t hours = total % kSecondsPerDay / kSecondsPerHour;
  std::int64_t minutes = total % kSecondsPerHour / kSecondsPerMinute;
  std::int64_t seconds = total % kSecondsPerMinute;
};

int MoneyDecimals(double money) {
  const float size = std::abs(static_cast<float>(money));
  // The limits are exclusive: 200 still gets one decimal, 20 gets two and 2 gets three.
  if (size > 200) return 0;
  if (size > 20) return 1;
  return size > 2 ? 2 : 3;
}

/// The number in 亿 or 万 when it holds at least `len` of them.
std::optional<std::string> InLargeUnits(double num, int len) {
  // With a `len` of 100, 990,000 is only 99万 and yields nothing, while 5,000,000 becomes 500.00万.
  if (std::abs(num) >= len * GT::亿) return FormatNumber(num / GT::亿, 2) + "亿";
  if (std::abs(num) >= len * GT::万) return FormatNumber(num / GT::万, 2) + "万";
  return std::nullopt;
}

/// At most `decimals` decimals and no zero that says nothing: 2.5, .5, and an empty text for 0.
std::string WithoutIdleZeros(double num, int decimals) {
  std::string text = FormatFixed(num, decimals);
  if (!std::isfinite(num)) return text;
  // Only the decimal point stops this from eating zeros of the whole part, so `decimals` must be
  // at least 1: "10" would become "1". "2.50" becomes "2.5", and "0.00" becomes "0.", then "0",
  // then empty.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  if (const std::size_t first = text.starts_with('-') ? 1 : 0; text[first] == '0') text.erase(first, 1);
  return text;
}

std::string ThreeDigits(double num) {
  // 250.4 gives 250, 12.34 gives 12.3 and 2.5 stays 2.5.
  return num >= 100 ? FormatNumber(num, 0) : WithoutIdleZeros(num, num >= 10 ? 1 : 2);
}

}  // namespace

std::string GT::TimeStr(int s) {
  const Duration d(s);
  if (d.days > 0) return Format("{0}{1}天{2}小时{3}分钟", d.sign, d.days, d.hours, d.minutes);
  if (d.hours > 0) return Format("{0}{1}小时{2}分钟", d.sign, d.hours, d.minutes);
  return Format("{0}{1}分钟{2}秒", d.sign, d.minutes, d.seconds);
}

std::string GT::TimeStr1(int s) {
  const Duration d(s);
  if (d.days == 0) return TimeStr(s);
  // 1 day, 23 hours and 40 minutes leave 23.67 hours, which round to 24; the cap keeps that at 23
  // instead of showing a full day as hours.
  const int hours = std::min(d.RoundedRest(kSecondsPerDay, kSecondsPerHour), kLastHour);
  return Format("{0}{1}天{2}小时", d.sign, d.days, hours);
}

std::string GT::TimeStr2(int s) {
  const Duration d(s);
  return Format("{0}{1:02}:{2:02}:{3:02}", d.sign, d.allHours, d.minutes, d.seconds);
}

std::string GT::TimeStr3(int s) {
  const Duration d(s);
  // In the same way 59 minutes and 40 seconds round to 60 and are held at 59.
  int minutes = std::min(d.RoundedRest(kSecondsPerHour, kSecondsPerMinute), kLastMinute);
  // A few seconds must not read as no time at all.
  if (minutes == 0 && d.allHours == 0 && d.total > 1) minutes = 1;
  return Format("{0}{1:02}h, {2:02}m", d.sign, d.allHours, minutes);
}

std::string GT::FMoney(std::optional<double> money, int n) {
  if (!money) return "未知";
  // Zero is written without decimals, whatever `n` asks for; by size alone it would get three.
  if (*money == 0) n = 0;
  return FormatCurrency(*money, n < 0 ? MoneyDecimals(*money) : n);
}

std::string GT::FMoneyL(double num) {
  if (const auto text = InLargeUnits(num, 1)) return *text;
  if (std::abs(num) >= 100) return FormatNumber(num, 0);
  return FormatNumber(num, std::abs(num) >= 10 ? 1 : 2);
}

std::string GT::FNum(double num, int n) { return FormatNumber(num, n); }

std::string GT::FNumL(double num) {
  // Sizes are compared without their fraction, so 10.9 counts as 10 and keeps one decimal, and 2.9
  // counts as 2 and keeps two.
  const double whole = std::trunc(std::abs(num));
  if (whole > 10) return FormatNumber(num, 0);
  if (whole > 2) return FormatNumber(num, 1);
  return FormatNumber(num, whole > 0 ? 2 : 4);
}

std::string GT::FormatCount(std::int64_t num, int len) {
  const auto count = static_cast<double>(num);
  return InLargeUnits(count, len).value_or(FormatNumber(count, 0));
}

std::string GT::FNumLEN(double num) {
  if (num >= B) return ThreeDigits(num / B) + "B";
  if (num >= M) return ThreeDigits(num / M) + "M";
  if (num >= K) return ThreeDigits(num / K) + "K";
  return ThreeDigits(num);
}

// A ratio such as 0/0 is not a number and is shown as zero percent.
std::string GT::FPer(double per, int n) { return FormatPercent(std::isnan(per) ? 0 : per, n); }

}  // namespace game
