/*
 * Derives game time from the device's clock and one shared offset, and writes game times as dates.
 * SetServerSeconds stores the offset and Seconds subtracts it; until it is set, the device's time
 * counts as it is. The day number does not use the offset.
 */
#include <algorithm>
#include <chrono>

#include "base/Checked.h"
#include "base/Format.h"
#include "base/WallClock.h"
#include "shell/GT.h"

namespace game {
namespace {

namespace chrono = std::chrono;

/// Game time before any offset. It is 64 bits wide so that no offset can make it overflow.
std::int64_t DeviceSeconds() { return SaturateToLong(RoundEven(WallClock::Seconds())) - 1; }

/// What a run of `count` equal pattern letters stands for at `moment`; none when it is plain text.
std::optional<std::int64_t> DateField(char letter, std::size_t count, chrono::sys_seconds moment) {
  const chrono::sys_days day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(moment - day);
  switch (letter) {
    case 'y':
      // One or two letters give 24 for 2024, three or more the full year.
      return count <= 2 ? static_cast<int>(date.year()) % 100 : static_cast<int>(date.year());
    case 'M':
      return static_cast<unsigned>(date.month());
    case 'd':
      return static_cast<unsigned>(date.day());
    case 'H':
      return time.hours().count();
    case 'h':
      // Midnight and noon both give 12, not 0.
      return chrono::make12(time.hours()).count();
    case 'm':
      return time.minutes().count();
    case 's':
      return time.seconds().count();
    default:
      return std::nullopt;
  }
}

}  // namespace

int GT::Seconds() { return static_cast<int>(DeviceSeconds() - SecondsService); }

void GT::SetServerSeconds(int serverSeconds) {
  // If the device is at 1000 and the server says 990, the offset is 10, and Seconds returns 1000 -
  // 10 = 990.
  SecondsService = static_cast<int>(DeviceSeconds() - serverSeconds);
}

double GT::TotalSeconds() { return WallClock::Seconds(); }

// Rounding up makes half a day, 0.5, day 1 and a day and a half day 2.
int GT::GetDays() { return CeilToInt(TotalSeconds() / kSecondsPerDay); }

std::string GT::DateStr(int seconds, std::string_view fromstr) {
  constexpr chrono::sys_days kEpoch = chrono::year(2024) / chrono::January / 1;
  const chrono::sys_seconds moment = kEpoch + chrono::seconds(seconds);
  std::string text;
  while (!fromstr.empty()) {
    // A run that reaches the end of the pattern finds no other letter; the minimum then turns npos
    // into the remaining length.
    const std::size_t count = std::min(fromstr.find_first_not_of(fromstr.front()), fromstr.size());
    const std::optional<std::int64_t> field = DateField(fromstr.front(), count, moment);
    // A field is padded with zeros to the length of its run: in March "MM" gives 03 and "M" gives
    // 3. Other characters are copied.
    text += field ? Format("{0:0{1}}", *field, count) : std::string(fromstr.substr(0, count));
    fromstr.remove_prefix(count);
  }
  return text;
}

}  // namespace game
