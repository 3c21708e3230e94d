/*
 * Plots the company's value for the seven days that end today. InitShow finds the range of the
 * recorded values, picks a unit by the largest, and divides both the axis limits and the points by
 * that same unit. It runs when the chart is enabled, and CompanyPanel calls it again when today's
 * record is there.
 */
#include "account/view/company/CpyChart.h"

#include "account/model/Financial.h"
#include "base/Checked.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr int kDays = 7;
constexpr float kRoomBelow = 0.8F;
constexpr float kRoomAbove = 1.1F;

struct Range {
  float smallest = 0;
  float largest = 0;
};

/// Without a record of the first day the range reaches to 0, where that day is drawn.
Range ValueRange(int firstDay) {
  Range range;
  for (int day = firstDay; day < firstDay + kDays; ++day) {
    const Ref<Financial> record = Financial::GetByDay(day);
    if (!record) continue;
    const auto value = static_cast<float>(record->Cv);
    // The first day's record replaces the initial zeros, so values of 300 and 500 give a range of
    // 300 to 500, not 0 to 500.
    if (day == firstDay) range = {value, value};
    range = {std::min(range.smallest, value), std::max(range.largest, value)};
  }
  return range;
}

ui::Chart::Point PointOf(int day, float unit) {
  const Ref<Financial> record = Financial::GetByDay(day);
  const float value = record ? static_cast<float>(record->Cv) / unit : 0;
  // Day 1 begins at second 0.
  return {GT::DateStr((day - 1) * kSecondsPerDay, "MM月dd日"), static_cast<float>(RoundEven(value, 2))};
}

}  // namespace

bool CpyChart::InitShow() {
  // Today is one of the seven: on day 20 the chart starts at day 14.
  const int firstDay = GT::GetDays() - kDays + 1;
  const Range range = ValueRange(firstDay);
  const float unit = ChooseUnit(range.largest);
  ui::Chart::Series serie{.name = "Line",
                          .minimum = std::floor(range.smallest * kRoomBelow / unit),
                          .maximum = std::ceil(range.largest * kRoomAbove / unit)};
  for (int day = firstDay; day < firstDay + kDays; ++day) serie.points.push_back(PointOf(day, unit));
  chart.Set(std::move(serie));
  return true;
}

float CpyChart::ChooseUnit(float largest) {
  // The comparisons are strict: a largest value equal to GT::万 is still drawn undivided.
  if (largest > GT::亿) {
    _价值单位.Set("公\r\n司\r\n价\r\n值\r\n-\r\n亿");
    return GT::亿;
  }
  if (largest > GT::万) {
    _价值单位.Set("公\r\n司\r\n价\r\n值\r\n-\r\n万");
    return GT::万;
  }
  return 1;
}

}  // namespace game
