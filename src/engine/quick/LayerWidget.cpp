#include "engine/quick/LayerWidget.h"

#include "engine/View.h"
#include "engine/controls/Layer.h"

namespace game::ui {
namespace {

/// Items kept for each template: as many as the toasts that stand on the screen at once.
constexpr std::size_t kMostKept = 4;

}  // namespace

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
  static const std::vector<Node*> kNone;
  const auto* layer = qobject_cast<Layer*>(Control());
  const std::vector<Node*>& views = layer ? layer->Children() : kNone;
  auto leaving = std::exchange(items_, {});
  // Those that went first, so that a view that comes in the same change may take the item of one that went.
  for (Node* view : views) {
    if (auto known = leaving.extract(view)) items_.insert(std::move(known));
  }
  for (auto& [view, shown] : leaving) LetGo(std::move(shown));
  double z = 0;
  for (Node* view : views) {
    auto [at, added] = items_.try_emplace(view);
    if (added) at->second = ItemFor(static_cast<View&>(*view));
    if (at->second.item) at->second.item->setZ(z);
    ++z;
  }
}

LayerWidget::Shown LayerWidget::ItemFor(View& view) {
  std::string name = view.TemplateName();
  if (const auto found = kept_.find(name); found != kept_.end()) {
    std::vector<QPointer<Widget>>& kept = found->second;
    while (!kept.empty()) {
      const QPointer<Widget> item = kept.back();
      kept.pop_back();
      if (!item) continue;
      item->SetControl(&view);
      return {item, std::move(name)};
    }
  }
  return {Instantiate(view), std::move(name)};
}

void LayerWidget::LetGo(Shown shown) {
  if (!shown.item) return;
  if (auto* widget = qobject_cast<Widget*>(shown.item); widget && reusesItems_) {
    std::vector<QPointer<Widget>>& kept = kept_[shown.templateName];
    if (kept.size() < kMostKept) {
      // Without its control it is hidden, and shows nothing of the view as it dies.
      widget->ResetControl();
      kept.emplace_back(widget);
      return;
    }
  }
  // Not at once: the tap that removed it may still be on its way through these items.
  shown.item->setVisible(false);
  shown.item->deleteLater();
}

}  // namespace game::ui
