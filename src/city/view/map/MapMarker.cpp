/*
 * Keeps a marker over its pinned world point by setting its offset, scale and sight flag from the
 * view as last drawn. Update compares that view with the one last followed, so an unchanged view
 * sets nothing anew.
 */
#include "city/view/map/MapMarker.h"

#include "city/view/map/CityCamera.h"

namespace game {
namespace {

/// Markers shrink with the map only this far, and never grow.
constexpr float kLeastScale = 0.78f;
/// How far a marker reaches from its point, in canvas units.
constexpr float kReach = 260;

}  // namespace

MapMarker::MapMarker(Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  metre_.Set(CityCamera::kUsualMagnification);
}

void MapMarker::Pin(const world::Viewport& viewport, world::Vec3 point) {
  viewport_ = &viewport;
  point_ = point;
  FollowView();
}

void MapMarker::Update(float) {
  if (!viewport_) {
    inSight_.Set(true);
  } else if (viewport_->DrawnView() != followed_) {
    FollowView();
  }
}

bool MapMarker::IsAt(const ui::Node& part, world::Vec2 canvas) {
  return part.IsActive() && part.Rect().value_or(QRectF()).contains(canvas.x, canvas.y);
}

void MapMarker::FollowView() {
  followed_ = viewport_->DrawnView();
  const world::Vec2 margin = world::Vec2{kReach, kReach} + viewport_->Margin();
  const bool inSight =
      world::Bounds{margin * -1, followed_.size + margin}.Contains(followed_.ToScreen(point_));
  if (inSight) {
    const world::Vec2 offset = world::Project(point_) * followed_.scale;
    SetOffset({offset.x, -offset.y});
    SetScale(std::clamp(followed_.scale / CityCamera::kUsualMagnification, kLeastScale, 1.f));
    // Undoes the marker's own scale. At a view scale of 14 the ratio 0.5 is held at 0.78, so a
    // metre is 14 / 0.78 = 17.9 of the marker's units.
    metre_.Set(followed_.scale / Scale());
  }
  inSight_.Set(inSight);
}

}  // namespace game
