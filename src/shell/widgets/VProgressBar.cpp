/*
 * Drives one bar and its text from a fixed figure or from the game clock. The timed modes store
 * their times, raise a flag and draw at once; Update then redraws for as long as the flag is up.
 * The fixed modes lower the timer's flag first, or the next Update would overwrite their figure.
 */
#include "shell/widgets/VProgressBar.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "shell/GT.h"

namespace game {

void VProgressBar::_InitShowTime(double start, double over, bool countDown) {
  starttime = start;
  overtime = over;
  倒计时 = countDown;
  is_time = true;
  ShowTimer();
}

void VProgressBar::_InitShowTimeOnce(double over, double check, float cycleSeconds) {
  overtime = over;
  checktime = check;
  speed = cycleSeconds;
  is_time_once = true;
  // This runs OnTime at once when the end has already passed, so OnTime has to be set beforehand.
  ShowCycle();
}

void VProgressBar::_InitShowPer(double per) {
  is_time = false;
  Show(per, GT::FPer(per, 2));
}

void VProgressBar::_InitShowValue(float value, float value_max, std::optional<std::string> text) {
  constexpr float kDefaultMaximum = 100;
  is_time = false;
  // A maximum of 0 would divide by 0 below, so 100 stands in for it.
  if (value_max == 0) value_max = kDefaultMaximum;
  value = std::min(std::max(value, 0.0F), value_max);
  Show(value / value_max, text ? *text : GT::FNum(value, 0) + "/" + GT::FNum(value_max, 0));
}

void VProgressBar::Update(float) {
  if (is_time) ShowTimer();
  if (is_time_once) ShowCycle();
}

void VProgressBar::ShowTimer() {
  const double duration = overtime - starttime;
  const double elapsed = GT::Seconds() - starttime;
  // A duration of 0 ends in one of the next two branches, so the last one never divides by 0.
  if (duration < 0) {
    is_time = false;
    Show(0, "时间为0");
  } else if (elapsed < 0) {
    Show(0, "还未开始");
  } else if (elapsed >= duration) {
    Show(0, "已结束");
  } else {
    const double left = duration - elapsed;
    Show((倒计时 ? left : elapsed) / duration, "还剩:" + GT::TimeStr(SaturateToInt(left)));
  }
}

void VProgressBar::ShowCycle() {
  if (overtime <= GT::Seconds()) {
    // Lowered before OnTime, so that it runs once per start and may itself start new cycles.
    is_time_once = false;
    OnTime();
    return;
  }
  const double elapsed = GT::FractionalSeconds() - checktime;
  if (elapsed < 0) {
    image_value.SetFill(0);
    return;
  }
  // With cycles of 10 seconds from 100 to 150, the time 123 fills the bar to 0.3, and the total is
  // 5 cycles.
  Show(std::fmod(elapsed, speed) / speed,
       Format("{0}/{1}", SaturateToInt(elapsed / speed), SaturateToInt((overtime - checktime) / speed)));
}

void VProgressBar::Show(double fill, std::string text) {
  image_value.SetFill(fill);
  text_value.Set(std::move(text));
}

}  // namespace game
