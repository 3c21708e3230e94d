#include "engine/world/Viewport.h"

#include "engine/world/DrawList.h"
#include "engine/world/Picking.h"

namespace game::world {
namespace {

/// A margin of an eighth of the view's width on each side, for a view whose width it is.
constexpr float kMarginShare = 1.f / 8;

}  // namespace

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
  presented_ = true;
  const bool zoomed = view_.scale != drawn_.scale || view_.size != drawn_.size;
  const Vec2 shift = Shift();
  const Vec2 margin = Margin();
  const bool moved = zoomed || std::abs(shift.x) > margin.x || std::abs(shift.y) > margin.y;
  if (moved) {
    // The margin comes with the first pan, which draws the scene anew: a view that is never panned, such as
    // the city's at the start, draws no more than it shows.
    panned_ = panned_ || !zoomed;
    drawn_ = view_;
    stale_ = true;
    Q_EMIT drawnViewChanged();
    Q_EMIT viewChanged();
  }
  bool drawn = moved;
  if (std::exchange(stale_, false)) {
    const Vec2 reach = Margin() / drawn_.scale;
    const Bounds area = drawn_.Area();
    drawn = drawList_->Follow(root_, {area.min - reach, area.max + reach}) || drawn;
  }
  const bool wasMoving = Moving();
  framesDrawn_ = drawn ? std::min(framesDrawn_ + 1, kMovingFrames) : 0;
  if (Moving() != wasMoving) Q_EMIT movingChanged();
}

Vec2 Viewport::Margin() const {
  if (!panned_) return {};
  const float side = drawn_.size.x * kMarginShare;
  return {side, side};
}

Vec2 Viewport::Shift() const {
  const Vec2 moved = (drawn_.centre - view_.centre) * drawn_.scale;
  return {moved.x, -moved.y};
}

void Viewport::SetView(const View& view) {
  if (!ui::Assign(view_, view)) return;
  Q_EMIT viewChanged();
}

QAbstractItemModel* Viewport::Models() const { return drawList_.get(); }

}  // namespace game::world
