#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

#include "base/Failure.h"

// Arithmetic that C++ leaves undefined for some inputs. Here those inputs throw a Failure instead.
namespace game {

/// Truncates toward zero. Throws for NaN and for a value that the result cannot hold.
int ToInt(double value);
std::int64_t ToLong(double value);

/// Truncates toward zero and stops at the result's limits; NaN gives 0. For figures that are only shown.
int SaturateToInt(double value) noexcept;
std::int64_t SaturateToLong(double value) noexcept;

/// To the nearest whole number, halves to the even neighbour.
template <std::floating_point T>
T RoundEven(T value) {
  return std::nearbyint(value);
}

/// To `decimals` places, halves to the even neighbour.
double RoundEven(double value, int decimals);

inline int RoundToInt(double value) { return ToInt(RoundEven(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

/// Whole-number division. Throws for a zero divisor and for the one quotient that overflows.
template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
Result Divide(A dividend, B divisor) {
  if (divisor == 0) throw Failure("division by zero");
  if (divisor == -1 && dividend == std::numeric_limits<Result>::min()) throw Failure("division overflows");
  return dividend / divisor;
}

/// Whole-number sum, difference and product. They throw when the result overflows.
template <std::signed_integral T>
T CheckedAdd(T a, std::type_identity_t<T> b) {
  if (__builtin_add_overflow(a, b, &a)) throw Failure("sum overflows");
  return a;
}

template <std::signed_integral T>
T CheckedSubtract(T a, std::type_identity_t<T> b) {
  if (__builtin_sub_overflow(a, b, &a)) throw Failure("difference overflows");
  return a;
}

template <std::signed_integral T>
T CheckedMultiply(T a, std::type_identity_t<T> b) {
  if (__builtin_mul_overflow(a, b, &a)) throw Failure("product overflows");
  return a;
}

/// Sorts by `key`, smallest first; equal keys keep their order and NaN counts as the smallest.
template <class Range, class Key>
void SortBy(Range& range, Key key) {
  std::stable_sort(range.begin(), range.end(), [&key](const auto& left, const auto& right) {
    const auto a = std::invoke(key, left);
    const auto b = std::invoke(key, right);
    if constexpr (std::is_floating_point_v<decltype(a)>) {
      if (std::isnan(a) || std::isnan(b)) return !std::isnan(b);
    }
    return a < b;
  });
}

/// Sorts by `key`, largest first; equal keys keep their order and NaN counts as the smallest.
template <class Range, class Key>
void SortByDescending(Range& range, Key key) {
  std::reverse(range.begin(), range.end());
  SortBy(range, key);
  std::reverse(range.begin(), range.end());
}

}  // namespace game
