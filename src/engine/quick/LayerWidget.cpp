#include "engine/quick/LayerWidget.h"

#include "engine/controls/Layer.h"

namespace game::ui {

LayerWidget::LayerWidget(QQuickItem* parent) : Widget(parent) {
  connect(this, &Widget::controlChanged, this, [this] {
    if (auto* layer = qobject_cast<Layer*>(Control())) {
      connect(layer, &Layer::viewsChanged, this, &LayerWidget::FollowViews);
    }
    FollowViews();
  });
}

void LayerWidget::componentComplete() {
  Widget::componentComplete();
  FollowViews();
}

void LayerWidget::FollowViews() {
  if (!isComponentComplete()) return;
  auto leaving = std::exchange(items_, {});
  if (const auto* layer = qobject_cast<Layer*>(Control())) {
    for (Node* view : layer->Children()) {
      const auto known = leaving.extract(view);
      QQuickItem* item = known ? known.mapped() : Instantiate(static_cast<View&>(*view));
      if (item) item->setZ(static_cast<double>(items_.size()));
      items_.emplace(view, item);
    }
  }
  for (const auto& [view, item] : leaving) {
    if (!item) continue;
    // Not at once: the tap that removed it may still be on its way through these items.
    item->setVisible(false);
    item->deleteLater();
  }
}

}  // namespace game::ui
