#pragma once

#include "engine/Node.h"

namespace game::ui {

/// A gauge, from empty (0) to full (1).
class Bar : public game::ui::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(BarControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(float fill READ Fill NOTIFY fillChanged)

 public:
  using Node::Node;

  /// What lies outside 0 to 1 is brought to the nearer end; NaN is empty.
  void SetFill(double fill);
  float Fill() const { return fill_; }

 Q_SIGNALS:
  void fillChanged();

 private:
  float fill_ = 0;
};

/// A gauge that the player drags.
class Slider : public game::ui::Bar {
  Q_OBJECT
  QML_NAMED_ELEMENT(SliderControl)
  QML_UNCREATABLE("Views own their controls")

 public:
  using Bar::Bar;

  /// Runs with the new value, 0 to 1, while the player moves it.
  void OnChanged(Action<float> handler) { onChanged_ = std::move(handler); }

  Q_INVOKABLE void drag(double fill);

 private:
  Action<float> onChanged_;
};

}  // namespace game::ui
