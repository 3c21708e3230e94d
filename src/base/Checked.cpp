/*
 * Converts and rounds doubles without undefined casts: Holds tests the range before any cast, then
 * Truncate throws where Saturate stops at a limit.
 */
#include "base/Checked.h"

#include "base/Format.h"

namespace game {
namespace {

template <class Integer>
bool Holds(double value) {
  // Both bounds are powers of two, so the doubles are exact.
  constexpr auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
  // The upper bound is exclusive: for int, 2147483647.9 fits and 2147483648 does not. NaN fails
  // both comparisons.
  return std::trunc(value) >= lowest && value < -lowest;
}

template <class Integer>
Integer Truncate(double value) {
  if (!Holds<Integer>(value)) throw Failure(Format("{0} is out of a whole number's range", value));
  return static_cast<Integer>(value);
}

template <class Integer>
Integer Saturate(double value) {
  if (Holds<Integer>(value)) return static_cast<Integer>(value);
  if (std::isnan(value)) return 0;
  return value < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

}  // namespace

int ToInt(double value) { return Truncate<int>(value); }
std::int64_t ToLong(double value) { return Truncate<std::int64_t>(value); }
int SaturateToInt(double value) noexcept { return Saturate<int>(value); }
std::int64_t SaturateToLong(double value) noexcept { return Saturate<std::int64_t>(value); }

double RoundEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // RoundEven(0.125, 2) scales to 12.5, rounds to 12 and gives 0.12. If scaling overflows, the
  // value comes back unrounded.
  return std::isfinite(scaled) ? RoundEven(scaled) / scale : value;
}

}  // namespace game
