/*
 * Takes views in, orders them and lets them go, signalling each change to the template.
 */
#include "engine/controls/Layer.h"

#include <algorithm>
#include <array>

#include "engine/LetGo.h"

namespace game::ui {

void Layer::Adopt(std::unique_ptr<View> view) {
  View& added = *views_.emplace_back(std::move(view));
  Q_EMIT viewsChanged();
  Activate(added);
}

void Layer::BringToFront(View& view) {
  MoveToEnd(view);
  Q_EMIT viewsChanged();
}

std::unique_ptr<View> Layer::Release(View& view) {
  const auto owned = std::ranges::find(views_, &view, &std::unique_ptr<View>::get);
  if (owned == views_.end()) return nullptr;
  // Moved out first, so that erasing the place does not destroy the view, which Detach still
  // needs.
  std::unique_ptr<View> released = std::move(*owned);
  views_.erase(owned);
  Detach(std::array<Node*, 1>{&view});
  Q_EMIT viewsChanged();
  return released;
}

// The view is off the layer at once but dies later, so its own handler may ask for this.
void Layer::Destroy(View& view) { FrameClock::Retire(Release(view)); }

void Layer::DestroyAllNow() {
  std::vector<std::unique_ptr<View>> leaving;
  while (!views_.empty()) leaving.push_back(Release(*views_.back()));
  // Their items go first, so that no binding sees a view die.
  DeleteLetGoObjects();
  // Reset one by one from the topmost view down, as they were released.
  for (auto& view : leaving) view.reset();
}

// Nothing happens when the view's parent is not a Layer.
void Destroy(View& view) {
  if (auto* layer = qobject_cast<Layer*>(view.Parent())) layer->Destroy(view);
}

}  // namespace game::ui
