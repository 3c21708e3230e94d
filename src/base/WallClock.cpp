/*
 * Gives each clock as a shift plus the device's reading, which counts as 0 while frozen. Moving a
 * shift therefore moves its clock in either state.
 */
#include "base/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace game::WallClock {
namespace {

constexpr double kEpochInUnixTime = 1'704'067'200;

std::atomic<bool> frozen{false};
std::atomic<double> localShift{0};
std::atomic<double> steadyShift{0};

template <class Clock>
double Read() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double DeviceLocalSeconds() {
  const double now = Read<std::chrono::system_clock>();
  const auto whole = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // Adding the zone's offset turns UTC into the local wall clock.
  return now + static_cast<double>(local.tm_gmtoff) - kEpochInUnixTime;
}

}  // namespace

double Seconds() { return localShift + (frozen ? 0 : DeviceLocalSeconds()); }

double SteadySeconds() { return steadyShift + (frozen ? 0 : Read<std::chrono::steady_clock>()); }

void Freeze(double seconds) {
  // Must be read before `frozen` is set, while the running clock still counts: with no shift and a
  // reading of 500, the steady clock stops at 500 instead of falling to 0.
  steadyShift = SteadySeconds();
  localShift = seconds;
  frozen = true;
}

void Advance(double seconds) {
  localShift += seconds;
  steadyShift += seconds;
}

}  // namespace game::WallClock
