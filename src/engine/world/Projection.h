#pragma once

#include "engine/world/Vec.h"

namespace game::world {

/// The camera is orthographic and never turns: it looks down on the faces that point to +x and +z.
inline constexpr float kCameraPitch = -38;
inline constexpr float kCameraYaw = 45;
inline const Rotation kCameraAxes = Rotation::AboutY(kCameraYaw) * Rotation::AboutX(kCameraPitch);

/// Where a point lies on the view plane, in metres to the right of and above the world's origin.
inline Vec2 Project(Vec3 point) { return {Dot(point, kCameraAxes.right), Dot(point, kCameraAxes.up)}; }

/// How far a point lies in front of the view plane; the nearer point has the larger value.
inline float Nearness(Vec3 point) { return Dot(point, kCameraAxes.forward); }

/// The area of the view plane that a box takes once it is placed.
inline Bounds ProjectBox(Vec3 min, Vec3 max, const Transform& place) {
  const Vec3 half = (max - min) * place.scale / 2;
  const Vec2 centre = Project(place * ((min + max) / 2));
  Vec2 reach;
  for (const Vec3 edge :
       {place.rotation.right * half.x, place.rotation.up * half.y, place.rotation.forward * half.z}) {
    const Vec2 seen = Project(edge);
    reach = reach + Vec2{std::abs(seen.x), std::abs(seen.y)};
  }
  return {centre - reach, centre + reach};
}

inline bool FacesCamera(Vec3 normal) { return Nearness(normal) > 1e-3f; }

/// The part of the view plane that fills a screen or a picture.
struct View {
  /// The point of the view plane in the middle.
  Vec2 centre;
  /// Screen units per metre.
  float scale = 1;
  /// In screen units, which count from the top left corner.
  Vec2 size;

  /// The closest view of that size that shows all of an area.
  static View Fitting(const Bounds& area, Vec2 size) {
    return {area.Centre(), std::min(size.x / area.Size().x, size.y / area.Size().y), size};
  }

  Vec2 ToScreen(Vec3 point) const {
    const Vec2 offset = (Project(point) - centre) * scale;
    return {size.x / 2 + offset.x, size.y / 2 - offset.y};
  }
  Vec2 ToPlane(Vec2 onScreen) const {
    return centre + Vec2{onScreen.x - size.x / 2, size.y / 2 - onScreen.y} / scale;
  }

  Bounds Area() const { return {centre - size / (2 * scale), centre + size / (2 * scale)}; }

  friend bool operator==(const View&, const View&) = default;
};

}  // namespace game::world
