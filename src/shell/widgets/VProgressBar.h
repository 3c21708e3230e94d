#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// A gauge with a text. It shows a timer, repeating cycles, a percentage or a value. Times are game seconds.
class VProgressBar : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// Follows the time from `starttime` to `overtime`, filling up, or emptying when `倒计时`.
  void _InitShowTime(double starttime, double overtime, bool 倒计时 = false);

  /// Fills once every `speed` seconds from `checktime` on, and runs OnTime at `overtime`.
  void _InitShowTimeOnce(double overtime, double checktime, float speed);

  void _InitShowPer(double per);
  void _InitShowValue(float value, float value_max, std::optional<std::string> text = std::nullopt);

  /// Ends the timer or the cycles without running OnTime.
  void Stop() { is_time = is_time_once = false; }

  Action<> OnTime;

  ui::Bar image_value{this, "image_value"};
  ui::Text text_value{this, "text_value"};

 protected:
  void Update(float seconds) override;

 private:
  void ShowTimer();
  void ShowCycle();
  void Show(double fill, std::string text);

  double starttime = 0;
  double overtime = 0;
  double checktime = 0;
  float speed = 0;
  bool is_time = false;
  bool is_time_once = false;
  bool 倒计时 = false;
};

}  // namespace game
