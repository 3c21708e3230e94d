#pragma once

#include <vector>

#include "engine/world/Vec.h"

namespace game::world {

/// A convex polygon in a plane. On the ground its coordinates are the world's x and z.
using Outline = std::vector<Vec2>;

Outline Rectangle(Vec2 centre, Vec2 size);
Outline RoundedRectangle(Vec2 centre, Vec2 size, float radius);
Outline Circle(Vec2 centre, float radius, int corners = 10);
Outline ConvexHull(std::vector<Vec2> points);

/// The part that two outlines have in common; empty when they do not meet.
Outline Intersection(Outline outline, const Outline& window);

/// Whether the point is inside the outline or no farther than `slack` beyond any of its edges.
bool Contains(const Outline& outline, Vec2 point, float slack = 0);
bool Contains(const Outline& outer, const Outline& inner, float slack = 0);

/// The area, positive when the corners run anticlockwise.
float SignedArea(const Outline& outline);
Bounds BoundsOf(const Outline& outline);

}  // namespace game::world
