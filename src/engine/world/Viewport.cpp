#include "engine/world/Viewport.h"

#include "engine/world/DrawList.h"
#include "engine/world/Picking.h"

namespace game::world {

Viewport::Viewport(Node* parent, std::string name)
    : Node(parent, std::move(name)),
      drawList_(std::make_unique<DrawList>()),
      pointers_(root_, [this](const Pointer& at) { return RaycastAll(at); }) {
  root_.onChanged = [this] { stale_ = true; };
}

Viewport::~Viewport() = default;

std::vector<Object*> Viewport::RaycastAll(const Pointer& at) {
  std::vector<Object*> hits = world::RaycastAll(root_, view_.ToPlane(at.canvas));
  if (Object* covering = flatRaycaster ? flatRaycaster(at.canvas) : nullptr) {
    std::erase(hits, covering);
    hits.insert(hits.begin(), covering);
  }
  return hits;
}

void Viewport::Present() {
  if (std::exchange(stale_, false)) drawList_->Follow(root_, view_.Area());
}

void Viewport::SetView(const View& view) {
  if (!ui::Assign(view_, view)) return;
  stale_ = true;
  Q_EMIT viewChanged();
}

QAbstractItemModel* Viewport::Models() const { return drawList_.get(); }

}  // namespace game::world
