#pragma once

#include "engine/Node.h"

namespace game::ui {

/// A flag or number that a template reads, as `root.ui.name?.value`, to choose its look or size.
class Value : public game::ui::Node {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(double value READ Get NOTIFY valueChanged)

 public:
  using Node::Node;

  void Set(double value) {
    if (Assign(value_, value)) Q_EMIT valueChanged();
  }
  double Get() const { return value_; }

 Q_SIGNALS:
  void valueChanged();

 private:
  double value_ = 0;
};

}  // namespace game::ui
