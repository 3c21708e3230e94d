/*
 * Turns a series into what a template draws: points and axis marks, each with a text and a height
 * from 0 to 1. Both lists are computed anew at each read.
 */
#include "engine/controls/Chart.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"

namespace game::ui {
namespace {

constexpr int kMostIntervals = 5;

/// The smallest of 1, 2, 5, 10, 20… (or 0.1, 0.2…) that is at least `least`.
double RoundStep(double least) {
  // For a least of 0.7 the power is 0.1; 0.1, 0.2 and 0.5 are too small, so the result is 10 * 0.1
  // = 1.
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= least) return factor * power;
  }
  return 10 * power;
}

QString ValueText(double value) { return QString::fromStdString(FormatShort(static_cast<float>(value))); }

}  // namespace

void Chart::Set(Series series) {
  if (Assign(series_, std::move(series))) Q_EMIT seriesChanged();
}

std::vector<double> Chart::Ticks() const {
  const double range = static_cast<double>(series_.maximum) - series_.minimum;
  // A range of 0 or less has no finite logarithm to take a step from, so the minimum is the only
  // mark.
  if (!std::isfinite(range) || range <= 0) return {series_.minimum};
  // From 0 to 70 the least step is 14, rounded to 20: 0, 20, 40 and 60 are kept, 80 and 100
  // dropped.
  const double step = RoundStep(range / kMostIntervals);
  std::vector<double> ticks;
  for (int i = 0; i <= kMostIntervals; ++i) {
    const double tick = (std::ceil(series_.minimum / step) + i) * step;
    // Compared as float, the maximum's own type, so that a mark on the maximum is not lost to the
    // finer digits of a double.
    if (static_cast<float>(tick) <= series_.maximum) ticks.push_back(tick);
  }
  return ticks;
}

double Chart::Height(double value) const {
  const double height = (value - series_.minimum) / (static_cast<double>(series_.maximum) - series_.minimum);
  // In a flat series a value at the minimum gives 0 / 0, and that NaN becomes 0.
  return height > 0 ? std::min(height, 1.0) : 0;
}

QVariantList Chart::PointsForQml() const {
  QVariantList points;
  for (const Point& point : series_.points) {
    points.append(QVariantMap{{"label", QString::fromStdString(point.label)},
                              {"text", ValueText(point.value)},
                              {"height", Height(point.value)}});
  }
  return points;
}

QVariantList Chart::TicksForQml() const {
  QVariantList ticks;
  for (const double tick : Ticks())
    ticks.append(QVariantMap{{"text", ValueText(tick)}, {"height", Height(tick)}});
  return ticks;
}

}  // namespace game::ui
