#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace game {

namespace ui {
class Image;
}

namespace world {
class Prefab;
}

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86'400;

/// The shell's toolbox: the game clock, and the texts that times and numbers are shown as.
class GT {
 public:
  static constexpr double 亿 = 100'000'000.0;
  static constexpr double 万 = 10'000.0;
  static constexpr int B = 1'000'000'000;
  static constexpr int M = 1'000'000;
  static constexpr int K = 1000;

  // GTClock.cpp

  /// How far the device's clock is ahead of the server's, in seconds.
  static inline int SecondsService = 0;

  /// Game time: the server's seconds since 2024-01-01 00:00. Every time in a record is in this unit.
  static int Seconds();

  /// Sets `SecondsService` so that game time is `serverSeconds` now.
  static void SetServerSeconds(int serverSeconds);

  /// The device's own seconds since then, with their fraction.
  static double TotalSeconds();

  /// Game time with its fraction, for what moves smoothly.
  static double FractionalSeconds() { return TotalSeconds() - 1 - SecondsService; }

  /// The day number by the device's calendar; 2024-01-01 is day 1.
  static int GetDays();
  static int Days() { return GetDays(); }

  /// A game time, written by a pattern of the letters y, M, d, H, h, m and s.
  static std::string DateStr(int seconds, std::string_view fromstr = "yyyy/MM/dd HH:mm:ss");

  // GTFormat.cpp

  static std::string TimeStr(int s);   ///< 1天1小时1分钟, 1小时2分钟, 0分钟59秒
  static std::string TimeStr1(int s);  ///< The same, but 1天2小时 from a day on.
  static std::string TimeStr2(int s);  ///< 25:01:01
  static std::string TimeStr3(int s);  ///< 01h, 05m

  /// ¥1,234.50 with `n` decimals; when `n` is negative, the smaller the amount, the more decimals.
  static std::string FMoney(std::optional<double> money, int n = -1);

  /// 1.23亿, 5.00万, 1,234, 12.3
  static std::string FMoneyL(double num);

  /// 1,234.50 with `n` decimals.
  static std::string FNum(double num, int n = 0);

  /// A fractional amount: the smaller, the more decimals.
  static std::string FNumL(double num);

  /// A count, in 万 from `len` 万 on and in 亿 from `len` 亿 on.
  static std::string FNumL(std::integral auto num, int len = 100) { return FormatCount(num, len); }

  /// 2.5K, 12.3M, 1B
  static std::string FNumLEN(double num);

  /// 12.50% for 0.125.
  static std::string FPer(double per, int n = 2);

  // GTResources.cpp

  /// The picture at a resource path; no picture, and a log line, when there is none.
  static Sprite LoadSprite(const std::string& res);

  /// The 3D template at a resource path, or null.
  static const world::Prefab* LoadGameObj(const std::string& res);

  /// The picture that was downloaded from `url`, if any; and keeping the bytes of one.
  static Sprite LoadSpriteByWeb(const std::string& url);
  static Sprite SetSpriteByWeb(const std::string& url, std::string_view bytes);

  /// 32 lower-case hexadecimal digits.
  static std::string Md5(std::string_view str);

  /// Gives the image its picture's own size.
  static void ResetSprite(ui::Image& image);

 private:
  static std::string FormatCount(std::int64_t num, int len);
};

}  // namespace game
