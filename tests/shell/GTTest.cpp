/*
 * Holds the clock, the calendar day, the text formatters, the number parser and the colour reader
 * to exact results for fixed input. The two clock tests freeze WallClock before they read GT, so
 * real time plays no part. The formatter tests pass finished texts to one comparing helper, with
 * inputs picked at unit changes, halves, negatives and the ends of int.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "base/Failure.h"
#include "base/WallClock.h"
#include "shell/ColorUtils.h"
#include "shell/GT.h"
#include "shell/VornUtils.h"

namespace game {
namespace {

/// Each case is a text that was made, and the text that it should be.
void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
  // EXPECT_EQ does not end the test, so after one wrong text the rest of the table is still
  // compared.
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// 1000.5 rounds to 1000 and 1001.5 to 1002, and GT lies one second behind the frozen clock here,
// which gives 999 and 1001.
TEST(GameClock, RunsOnFromTheServersSeconds) {
  WallClock::Freeze(1000.5);
  EXPECT_EQ(GT::Seconds(), 999);
  WallClock::Advance(1);
  EXPECT_EQ(GT::Seconds(), 1001) << "halves round to even";

  WallClock::Freeze(2000);
  for (const int serverSeconds : {90'000'001, 50}) {
    GT::SetServerSeconds(serverSeconds);
    EXPECT_EQ(GT::Seconds(), serverSeconds);
    WallClock::Advance(10);
    EXPECT_EQ(GT::Seconds(), serverSeconds + 10);
  }
  // Two advances of 10 on 2000: the total follows the device's clock and ignores what the server
  // set.
  EXPECT_EQ(GT::TotalSeconds(), 2020);
}

TEST(GameClock, DaysFollowTheDevicesCalendar) {
  // An offset of minus five days would make the day negative if it followed the server. Half a day
  // counts as day 1, as does exactly one day, and a millisecond more starts day 2.
  GT::SecondsService = -5 * kSecondsPerDay;
  for (const auto& [seconds, day] : {std::pair{43'200.0, 1}, {86'400.0, 1}, {86'400.001, 2}}) {
    WallClock::Freeze(seconds);
    EXPECT_EQ(GT::Days(), day) << seconds;
  }
}

TEST(Formatters, Dates) {
  // Second 0 is 2024/01/01, so 59 whole days (31 + 28) lead to 29 February. One in the afternoon
  // shows that hh counts by twelve.
  constexpr int kLeapDay = 59 * kSecondsPerDay + 13 * kSecondsPerHour + 5 * 60 + 9;
  ExpectTexts({
      {GT::DateStr(86'400), "2024/01/02 00:00:00"},
      {GT::DateStr(-1), "2023/12/31 23:59:59"},
      {GT::DateStr(kLeapDay, "MM月dd日"), "02月29日"},
      {GT::DateStr(kLeapDay, "yy-M-d hh:m:s"), "24-2-29 01:5:9"},
      {GT::DateStr(std::numeric_limits<int>::max()), "2092/01/19 03:14:07"},
  });
}

TEST(Formatters, Durations) {
  // In TimeStr1 a day plus 5400 or 9000 seconds is 1.5 or 2.5 hours over, and both give 2, halves
  // going to even; 172,799 seconds stay at 23 hours instead of becoming 24.
  ExpectTexts({
      {GT::TimeStr(59), "0分钟59秒"},
      {GT::TimeStr(-3725), "-1小时2分钟"},
      {GT::TimeStr(90'061), "1天1小时1分钟"},
      {GT::TimeStr(std::numeric_limits<int>::min()), "-24855天3小时14分钟"},
      {GT::TimeStr1(2700), "45分钟0秒"},
      {GT::TimeStr1(5400), "1小时30分钟"},
      {GT::TimeStr1(86'400 + 5400), "1天2小时"},
      {GT::TimeStr1(86'400 + 9000), "1天2小时"},
      {GT::TimeStr1(-172'799), "-1天23小时"},
      {GT::TimeStr2(90'061), "25:01:01"},
      {GT::TimeStr2(-5), "-00:00:05"},
      {GT::TimeStr3(1), "00h, 00m"},
      {GT::TimeStr3(30), "00h, 01m"},
      {GT::TimeStr3(150), "00h, 02m"},
      {GT::TimeStr3(3599), "00h, 59m"},
      {GT::TimeStr3(3600), "01h, 00m"},
  });
}

TEST(Formatters, Money) {
  // Without a second argument, decimals shrink as the amount grows: three at 1.5, two at 20, one
  // at 200 and none at 1,234.5.
  ExpectTexts({
      {GT::FMoney(std::nullopt), "未知"},
      {GT::FMoney(0, 2), "¥0"},
      {GT::FMoney(1.5), "¥1.500"},
      {GT::FMoney(20), "¥20.00"},
      {GT::FMoney(200.000001), "¥200.0"},
      {GT::FMoney(-1234.5), "-¥1,234"},
      {GT::FMoney(1234.5, 2), "¥1,234.50"},
      {GT::FMoneyL(1.23e8), "1.23亿"},
      {GT::FMoneyL(-50'000), "-5.00万"},
      {GT::FMoneyL(9999), "9,999"},
      {GT::FMoneyL(12.345), "12.3"},
      {GT::FMoneyL(0), "0.00"},
  });
}

TEST(Formatters, Numbers) {
  ExpectTexts({
      {GT::FNumL(11.2), "11"},
      {GT::FNumL(10.96), "11.0"},
      {GT::FNumL(-2.5F), "-2.50"},
      {GT::FNumL(0.5), "0.5000"},
      {GT::FNumL(999'999), "999,999"},
      {GT::FNumL(150'000'000), "15,000.00万"},
      {GT::FNumL(-10'000'000'000), "-100.00亿"},
      {GT::FNumL(25'000, 1), "2.50万"},
      {GT::FNumLEN(2500), "2.5K"},
      {GT::FNumLEN(12'340'000), "12.3M"},
      {GT::FNumLEN(1e9), "1B"},
      {GT::FNumLEN(20'000), "20K"},
      {GT::FNumLEN(999), "999"},
      {GT::FNumLEN(-5000), "-5000"},
      {GT::FNumLEN(0), ""},
      {GT::FNumLEN(0.5), ".5"},
      {GT::FNumLEN(-0.25), "-.25"},
      {GT::FPer(0.125), "12.50%"},
      {GT::FPer(NAN, 0), "0%"},
  });
}

TEST(VornUtilsParse, IsTolerant) {
  EXPECT_EQ(VornUtils::Parse(" -1,234 "), -1234);
  EXPECT_EQ(VornUtils::Parse("abc", 7), 7);
  // One more than int holds, so the fallback comes back and not a wrapped number.
  EXPECT_EQ(VornUtils::Parse("2,147,483,648"), -1);
  EXPECT_EQ(VornUtils::Parse(std::nullopt), -1);
}

TEST(Colours, AreReadFromSixHexadecimalDigits) {
  EXPECT_EQ(ColorUtils::GetColorByStr("fF0000", 0.5), (Color{1, 0, 0, 0.5}));
  EXPECT_EQ(ColorUtils::GetColorByStr("FFF"), Color{});
  // Each has six characters, so length alone does not rule them out; a general number reader would
  // take the sign or the 0x.
  for (const char* text : {"12345G", "-12345", "0x1234", "一二三四五六"}) {
    EXPECT_THROW(ColorUtils::GetColorByStr(text), Failure) << text;
  }
}

}  // namespace
}  // namespace game
