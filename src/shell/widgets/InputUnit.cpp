/*
 * Keeps the number only as the field's text, which is parsed afresh for each change. InitShow
 * fixes the step and the bounds; the buttons then go through Apply or WriteChecked, which bound,
 * snap and rewrite the text. Typed text stays as it is until one of these or CheckValue runs.
 */
#include "shell/widgets/InputUnit.h"

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr float kNoMaximum = 1'000'000'000;

// Rounds to the nearest whole step: 7 with a step of 5 is 1.4 steps, so 5. A step that is not
// positive leaves the value alone and avoids dividing by 0.
float Snap(float value, float step) {
  return value == 0 || !(step > 0) ? value : RoundEven(value / step) * step;
}

// A float holds seven digits. Writing no more keeps 238 steps of 0.01 from reading 2.3799999.
std::string SevenDigits(float value) {
  return std::isfinite(value) ? FormatShort(ParseFloat(Format("{0:.7g}", value))) : "0";
}

}  // namespace

InputUnit::InputUnit(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  inputField.OnChanged({this, [this] { act(); }});
  _增加.OnClick({this, [this] { Apply(unit_num); }});
  _减少.OnClick({this, [this] { Apply(-unit_num); }});

  const auto offer = [this](Vbutton& button, auto onTap) {
    button.SetActive(false);
    button.OnClick({this, onTap});
  };
  offer(_全部, [this] { WriteChecked(max_num); });
  offer(_减1小时, [this] { Apply(-HourStep()); });
  offer(_加1小时, [this] { Apply(HourStep()); });
  // Rounding up keeps a slow rate from filling in 0: at 0.3 an hour, half an hour gives 1. The
  // 24-hour button rounds down instead, from 7.2 to 7.
  offer(半小时, [this] { WriteChecked(std::ceil(speed_num * 0.5F)); });
  offer(一小时, [this] { WriteChecked(std::ceil(speed_num)); });
  offer(_2小时, [this] { WriteChecked(std::ceil(speed_num * 2)); });
  offer(_4小时, [this] { WriteChecked(std::ceil(speed_num * 4)); });
  offer(_24小时, [this] { WriteChecked(std::floor(speed_num * 24)); });
}

void InputUnit::InitShow(float num, float step, float maximum, float minimum, float perHour) {
  if (!(maximum > 0)) maximum = kNoMaximum;
  if (perHour > 0) {
    const int longestHours = Company::Self()->MaxSeconds() / kSecondsPerHour;
    // With 24 hours at most and 2.7 an hour, the bound is 64, the whole part of 64.8.
    maximum = std::min(maximum, std::floor(static_cast<float>(longestHours) * perHour));
  }
  // The step must be stored before Write, which picks the text format by it.
  unit_num = step;
  max_num = Snap(maximum, step);
  min_num = Snap(minimum, step);
  speed_num = perHour;
  Write(Snap(num, step));
}

float InputUnit::GetValue() const { return TryParseFloat(inputField.Get()).value_or(0); }

InputUnit& InputUnit::CheckValue() {
  Apply(0);
  return *this;
}

void InputUnit::SetValue(float value) {
  WriteChecked(value);
  act();
}

void InputUnit::Write(float value) {
  inputField.Set(unit_num >= 1 ? GT::FNum(value, 0) : SevenDigits(value));
}

void InputUnit::Apply(float increment) {
  if (unit_num == 0) unit_num = 1;
  // The upper bound is applied last, so it wins should the lower one exceed it.
  const float bounded = std::min(std::max(GetValue() + increment, min_num), max_num);
  // The owner's listener runs in here, and its failure is not the reader's.
  Guarded([&] { Write(Snap(bounded, unit_num)); });
}

void InputUnit::WriteChecked(float value) {
  Write(value);
  Apply(0);
}

// Below one unit an hour the hour buttons still move by 1, since rounding down would make them do
// nothing.
float InputUnit::HourStep() const { return speed_num < 1 ? 1 : std::floor(speed_num); }

}  // namespace game
