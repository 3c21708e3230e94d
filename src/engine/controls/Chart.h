#pragma once

#include "engine/Node.h"

namespace game::ui {

/// A line chart with the area below the line filled and a label at every point.
class Chart : public game::ui::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ChartControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(QVariantList points READ PointsForQml NOTIFY seriesChanged)
  Q_PROPERTY(QVariantList ticks READ TicksForQml NOTIFY seriesChanged)

 public:
  struct Point {
    std::string label;
    float value = 0;
    bool operator==(const Point&) const = default;
  };

  struct Series {
    std::string name;
    std::vector<Point> points;
    float minimum = 0;
    float maximum = 1;
    bool operator==(const Series&) const = default;
  };

  using Node::Node;

  void Set(Series series);
  const Series& Get() const { return series_; }

  /// The round values at which the y axis is marked.
  std::vector<double> Ticks() const;

 Q_SIGNALS:
  void seriesChanged();

 private:
  /// From 0 at the foot of the y axis to 1 at its top.
  double Height(double value) const;
  QVariantList PointsForQml() const;
  QVariantList TicksForQml() const;

  Series series_;
};

}  // namespace game::ui
