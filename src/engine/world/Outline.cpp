/*
 * Makes and measures polygons, held as lists of corners in which the last joins the first. The
 * makers go anticlockwise, with y up, but the tests and the clipping take either direction,
 * because they first read the winding from the sign of the area. Clipping windows and outlines
 * that are asked what they contain must be convex, since each edge is tested as an endless line.
 */
#include "engine/world/Outline.h"

#include <tuple>

namespace game::world {
namespace {

/// Appends the lower hull of points that are sorted along a direction, without its last corner.
void AppendHalfHull(const std::vector<Vec2>& points, Outline& hull) {
  constexpr float kStraight = 1e-6f;
  // The second pass must not remove corners of the first, so only those from here on may be
  // popped.
  const std::size_t start = hull.size();
  for (const Vec2 point : points) {
    while (hull.size() >= start + 2) {
      const Vec2 before = hull[hull.size() - 2];
      // Only a clear left turn keeps the last corner. Of (0, 0), (1, 0), (2, 0) the middle one
      // gives 0 and goes, as do repeated points.
      if (Cross(hull.back() - before, point - before) > kStraight) break;
      hull.pop_back();
    }
    hull.push_back(point);
  }
  // The last point is also the first of the other half.
  hull.pop_back();
}

/// The part of the outline to the left of a line.
Outline LeftOf(const Outline& outline, Vec2 origin, Vec2 direction) {
  Outline kept;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i];
    const Vec2 to = outline[(i + 1) % outline.size()];
    const float fromSide = Cross(direction, from - origin);
    const float toSide = Cross(direction, to - origin);
    if (fromSide >= 0) kept.push_back(from);
    // Adds the point where the edge crosses the line: sides of 3 and -1 put it 3/4 of the way
    // along. A corner right on the line gives 0 and is not added twice.
    if (fromSide * toSide < 0) kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
  }
  return kept;
}

float Winding(const Outline& outline) { return SignedArea(outline) < 0 ? -1 : 1; }

bool IsInside(const Outline& outline, float winding, Vec2 point, float slack) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
    // This is the distance from the edge times the edge's length, hence the scaled slack. A point
    // 0.1 outside an edge of length 2 gives -0.2, which a slack of 0.12 allows down to -0.24.
    const float side = winding * Cross(edge, point - outline[i]);
    if (side < 0 && side < -slack * Length(edge)) return false;
  }
  return !outline.empty();
}

}  // namespace

Outline Rectangle(Vec2 centre, Vec2 size) {
  const Vec2 low = centre - size / 2;
  const Vec2 high = centre + size / 2;
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline RoundedRectangle(Vec2 centre, Vec2 size, float radius) {
  const int steps = radius > 2 ? 6 : 3;
  // The radius may be at most half the shorter side, or the corner pivots change places.
  const Vec2 reach = size / 2 - Vec2{radius, radius};
  Outline outline;
  float angle = 0;
  for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    const Vec2 pivot = centre + Vec2{side.x * reach.x, side.y * reach.y};
    for (int step = 0; step <= steps; ++step)
      outline.push_back(pivot + Heading(angle + 90.f * step / steps) * radius);
    angle += 90;
  }
  return outline;
}

Outline Circle(Vec2 centre, float radius, int corners) {
  Outline outline;
  for (int i = 0; i < corners; ++i) outline.push_back(centre + Heading(90 + 360.f * i / corners) * radius);
  return outline;
}

Outline ConvexHull(std::vector<Vec2> points) {
  if (points.size() < 3) return {};
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  Outline hull;
  AppendHalfHull(points, hull);
  std::ranges::reverse(points);
  AppendHalfHull(points, hull);
  return hull;
}

Outline Intersection(Outline outline, const Outline& window) {
  const float winding = Winding(window);
  // Cuts away what lies outside each edge in turn; the winding turns clockwise edges round so that
  // inside is on the left.
  for (std::size_t i = 0; i < window.size() && !outline.empty(); ++i) {
    outline = LeftOf(outline, window[i], (window[(i + 1) % window.size()] - window[i]) * winding);
  }
  return outline;
}

bool Contains(const Outline& outline, Vec2 point, float slack) {
  return IsInside(outline, Winding(outline), point, slack);
}

bool Contains(const Outline& outer, const Outline& inner, float slack) {
  const float winding = Winding(outer);
  // An inner outline without corners counts as contained, unlike a point in an empty outer one.
  return std::ranges::all_of(inner, [&](Vec2 corner) { return IsInside(outer, winding, corner, slack); });
}

float SignedArea(const Outline& outline) {
  float twice = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  }
  return twice / 2;
}

Bounds BoundsOf(const Outline& outline) {
  Bounds bounds;
  for (const Vec2 corner : outline) bounds.Include(corner);
  return bounds;
}

}  // namespace game::world
