#pragma once

#include <unordered_map>

#include "engine/quick/Widget.h"

namespace game::ui {

/// Shows the views of a ui::Layer, each by the template named after its class. A template places itself.
class LayerWidget : public game::ui::Widget {
  Q_OBJECT
  QML_NAMED_ELEMENT(Layer)

 public:
  explicit LayerWidget(QQuickItem* parent = nullptr);

 protected:
  void componentComplete() override;

 private:
  void FollowViews();

  std::unordered_map<const Node*, QQuickItem*> items_;
};

}  // namespace game::ui
