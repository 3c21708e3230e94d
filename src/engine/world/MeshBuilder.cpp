/*
 * Turns solids, sheets and grounds into coloured faces, then lays flat shadow polygons on the
 * grounds. Most shapes come down to two rings of corners for Solid, which moves them through
 * place_, passes the faces to AddFace and the corners to AddShadow. Shadows and grounds are only
 * collected while building, and Finish cuts one against the other, so a solid may come before or
 * after the ground it darkens. Among overlapping grounds at one level the order does count: the
 * later one lies on top.
 */
#include "engine/world/MeshBuilder.h"

#include <array>
#include <utility>

namespace game::world {
namespace {

const Vec3 kSun = Unit({-0.25f, 0.8f, 0.55f});
/// What a face's colour is multiplied by when it turns away from the sun.
constexpr Vec3 kShade{0.70f, 0.72f, 0.84f};
constexpr Rgb kShadowColour = 0x142B5C;
constexpr float kShadowStrength = 0.28f;
/// How far a shadow reaches along x and z for each metre of height.
constexpr Vec2 kShadowReach{0.6f, -0.08f};
/// Shadows that add less than this to the picture are not worth their triangles.
constexpr float kLeastShadowArea = 0.06f;
constexpr float kLeastShadowHeight = 0.35f;
constexpr float kLeastShadowOverhang = 0.12f;
/// Gaps that keep the depth test from mixing faces that lie on each other.
constexpr float kGroundGap = 0.004f;
constexpr float kWallGap = 0.03f;
constexpr Vec3 kUp{0, 1, 0};

constexpr float kGolden = std::numbers::phi_v<float>;
// clang-format off
constexpr std::array<Vec3, 12> kBallPoints{{
    {-1, kGolden, 0}, {1, kGolden, 0}, {-1, -kGolden, 0}, {1, -kGolden, 0},
    {0, -1, kGolden}, {0, 1, kGolden}, {0, -1, -kGolden}, {0, 1, -kGolden},
    {kGolden, 0, -1}, {kGolden, 0, 1}, {-kGolden, 0, -1}, {-kGolden, 0, 1}}};
constexpr std::array<std::array<int, 3>, 20> kBallFaces{{
    {0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
    {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
    {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
    {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}}};
// clang-format on

Rgb ToRgb(Vec3 channels) {
  // Lit can go above 1, and without the clamp a channel would spill into its neighbour's bits.
  // Adding 0.5 rounds: 0.5 becomes 128.
  const auto byte = [](float value) { return static_cast<Rgb>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
  return byte(channels.x) << 16 | byte(channels.y) << 8 | byte(channels.z);
}

/// Level faces keep their colour as it is written.
Rgb Lit(Rgb colour, Vec3 normal) {
  constexpr float kWrap = 0.25f;
  // A level face has a dot product of kSun.y, so its light is 1. A face edge-on to the sun still
  // gets 0.25 / 1.048, about 0.24, and one turned straight to it stops at 1.1.
  const float light = std::clamp((Dot(normal, kSun) + kWrap) / (kSun.y + kWrap), 0.f, 1.1f);
  return ToRgb(Channels(colour) * (kShade + (Vec3{1, 1, 1} - kShade) * light));
}

// The result is opaque, so ground under two overlapping shadows gets no darker than under one.
Rgb Shadowed(Rgb colour) {
  return ToRgb(Channels(colour) * (1 - kShadowStrength) + Channels(kShadowColour) * kShadowStrength);
}

template <typename Lift>
std::vector<Vec3> Lifted(const Outline& outline, Lift lift) {
  std::vector<Vec3> points;
  points.reserve(outline.size());
  for (const Vec2 corner : outline) points.push_back(lift(corner));
  return points;
}

std::vector<Vec3> AtHeight(const Outline& plan, float y) {
  return Lifted(plan, [y](Vec2 p) { return Vec3{p.x, y, p.y}; });
}

std::vector<Vec3> AtDepth(const Outline& profile, float z) {
  return Lifted(profile, [z](Vec2 p) { return Vec3{p.x, p.y, z}; });
}

/// A cross-section around a point, at right angles to a direction.
std::vector<Vec3> Across(const Outline& section, Vec3 centre, Vec3 direction) {
  const Rotation axes = Rotation::Along(direction, {0, 0, 1});
  return Lifted(section, [&](Vec2 p) { return centre + axes * Vec3{0, p.x, p.y}; });
}

}  // namespace

void MeshBuilder::Box(Vec3 base, Vec3 size, Rgb colour) {
  Slab(Rectangle({base.x, base.z}, {size.x, size.z}), base.y, base.y + size.y, colour);
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, Rgb colour, int sides) {
  Cone(base, radius, height, radius, colour, sides);
}

void MeshBuilder::Cone(Vec3 base, float radius, float height, float topRadius, Rgb colour, int sides) {
  const Vec2 centre{base.x, base.z};
  Loft(Circle(centre, radius, sides), base.y, Circle(centre, topRadius, sides), base.y + height, colour);
}

void MeshBuilder::Dome(Vec3 base, float radius, Rgb colour) {
  constexpr int kSides = 12;
  constexpr int kStep = 30;
  for (int angle = 0; angle < 90; angle += kStep) {
    // The heading's x serves as radius and its y as height. For a radius of 1 the rings measure 1,
    // 0.87, 0.5 and 0 at heights 0, 0.5, 0.87 and 1.
    const Vec2 low = Heading(angle) * radius;
    const Vec2 high = Heading(angle + kStep) * radius;
    Cone(base + kUp * low.y, low.x, high.y - low.y, high.x, colour, kSides);
  }
}

void MeshBuilder::Ball(Vec3 centre, float radius, Rgb colour) {
  const Transform place = place_ * Transform{centre, Rotation::AboutY(Random() * 180)};
  std::vector<Vec3> points;
  for (const Vec3 point : kBallPoints) points.push_back(place * (Unit(point) * radius));
  for (const auto& [a, b, c] : kBallFaces) {
    // A copy, because AddFace may reverse its corners in place, while the points serve other faces
    // and the shadow.
    std::array corners{points[a], points[b], points[c]};
    AddFace(corners, Middle(corners) - place.position, colour);
  }
  AddShadow(points);
}

void MeshBuilder::Berry(Vec3 centre, float radius, Rgb colour) {
  constexpr int kSides = 4;
  // The two cones meet with their wide ends at the centre. Four sides repeat after 90 degrees, so
  // a larger turn would add nothing.
  At(centre, Random() * 90, [&] {
    Cone({}, radius, radius, 0, colour, kSides);
    Cone(kUp * -radius, 0, radius, radius, colour, kSides);
  });
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Rgb colour) {
  const Outline section = Rectangle({}, {thickness, thickness});
  // Both ends are turned by the same direction, so their corners pair up by index as Solid needs.
  Solid(Across(section, from, to - from), Across(section, to, to - from), colour);
}

void MeshBuilder::Pipe(Vec3 from, Vec3 to, float radius, Rgb colour, int sides) {
  const Outline section = Circle({}, radius, sides);
  Solid(Across(section, from, to - from), Across(section, to, to - from), colour);
}

void MeshBuilder::Slab(const Outline& plan, float bottom, float top, Rgb colour) {
  Loft(plan, bottom, plan, top, colour);
}

void MeshBuilder::Prism(const Outline& profile, float back, float front, Rgb colour) {
  Solid(AtDepth(profile, back), AtDepth(profile, front), colour);
}

void MeshBuilder::Loft(const Outline& bottomPlan, float bottom, const Outline& topPlan, float top,
                       Rgb colour) {
  Solid(AtHeight(bottomPlan, bottom), AtHeight(topPlan, top), colour);
}

void MeshBuilder::Sheet(std::vector<Vec3> corners, Rgb colour) {
  for (Vec3& corner : corners) corner = place_ * corner;
  // (1, 1, 1) has a positive dot product with +x, +y and +z, so one vector turns all three kinds
  // of sheet the right way.
  AddFace(corners, place_.rotation * Vec3{1, 1, 1}, colour);
}

void MeshBuilder::Flat(const Outline& plan, float height, Rgb colour) {
  Sheet(AtHeight(plan, height), colour);
}

void MeshBuilder::OnFront(const Outline& shape, float z, Rgb colour) {
  Sheet(AtDepth(shape, z + kWallGap), colour);
}

void MeshBuilder::OnSide(const Outline& shape, float x, Rgb colour) {
  Sheet(Lifted(shape, [x](Vec2 p) { return Vec3{x + kWallGap, p.y, p.x}; }), colour);
}

void MeshBuilder::Ground(const Outline& plan, Rgb colour, float height) {
  // AddGround may lift the ground, so the face is drawn at the returned height. The reference
  // holds only until the next ground is added, when grounds_ may move its elements.
  const Patch& ground = AddGround(plan, colour, height + kGroundGap);
  AddLevelFace(ground.plan, ground.height, colour);
}

void MeshBuilder::Terrace(const Outline& plan, Rgb colour, float bottom, float top) {
  Slab(plan, bottom, top, colour);
  AddGround(plan, colour, top);
}

void MeshBuilder::Surroundings(const Outline& plan, Rgb colour, float height) {
  AddGround(plan, colour, height);
}

void MeshBuilder::At(Vec3 origin, float degrees, const std::function<void()>& build) {
  At({origin, Rotation::AboutY(degrees)}, build);
}

void MeshBuilder::At(const Transform& place, const std::function<void()>& build) {
  // The new place is relative to the current one, so nested calls add up.
  const Transform outer = std::exchange(place_, place_ * place);
  build();
  place_ = outer;
}

void MeshBuilder::Shadowless(const std::function<void()>& build) {
  // The earlier value is restored rather than true, so an inner call does not switch shadows back
  // on for the rest of an outer one.
  const bool outer = std::exchange(castsShadows_, false);
  build();
  castsShadows_ = outer;
}

// The engine starts from the library's default seed: its first number is 48271, which gives about
// 0.00002. Rounding to float can bring the largest to exactly 1.
float MeshBuilder::Random() {
  return static_cast<float>(random_() - std::minstd_rand::min()) /
         static_cast<float>(std::minstd_rand::max());
}

Mesh MeshBuilder::Finish() && {
  for (const Patch& shadow : shadows_) LayShadow(shadow);
  return std::move(mesh_);
}

// Joins two rings with a four-cornered side per edge and caps both ends. Corner i of one ring
// belongs to corner i of the other; at() throws if the top has fewer.
void MeshBuilder::Solid(std::vector<Vec3> bottom, std::vector<Vec3> top, Rgb colour) {
  for (Vec3& point : bottom) point = place_ * point;
  for (Vec3& point : top) point = place_ * point;
  const Vec3 axis = Middle(top) - Middle(bottom);
  const Vec3 inside = Middle(bottom) + axis / 2;
  // The sides must come before the caps: AddFace may reverse the ring it is given, and the corners
  // would no longer pair up.
  for (std::size_t i = 0; i < bottom.size(); ++i) {
    const std::size_t next = (i + 1) % bottom.size();
    std::array side{bottom[i], bottom[next], top.at(next), top.at(i)};
    AddFace(side, Middle(side) - inside, colour);
  }
  AddFace(bottom, axis * -1, colour);
  AddFace(top, axis, colour);
  bottom.insert(bottom.end(), top.begin(), top.end());
  AddShadow(bottom);
}

// Sums the cross products of a fan of triangles around the first corner. For a flat face the sum's
// length is twice the area, 2 for a square of side 1, so collapsed faces and empty shadow pieces
// drop out here.
void MeshBuilder::AddFace(std::span<Vec3> corners, Vec3 outwards, Rgb colour) {
  constexpr float kNoArea = 1e-6f;
  Vec3 normal;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    normal = normal + Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  if (Length(normal) < kNoArea) return;  // the tip of a cone
  if (Dot(normal, outwards) < 0) {
    std::ranges::reverse(corners);
    normal = normal * -1;
  }
  normal = Unit(normal);
  mesh_.Add(corners, normal, Lit(colour, normal));
}

void MeshBuilder::AddLevelFace(const Outline& plan, float height, Rgb colour) {
  std::vector<Vec3> corners = AtHeight(plan, height);
  AddFace(corners, kUp, colour);
}

void MeshBuilder::AddShadow(const std::vector<Vec3>& points) {
  if (!castsShadows_ || std::ranges::max(points, {}, &Vec3::y).y < kLeastShadowHeight) return;
  std::vector<Vec2> fallen;
  fallen.reserve(points.size());
  // A point at height 2 lands 1.2 further along x and 0.16 back along z. Points below 0 fall
  // straight down.
  for (const Vec3 point : points)
    fallen.push_back(Vec2{point.x, point.z} + kShadowReach * std::max(0.f, point.y));
  Outline hull = ConvexHull(std::move(fallen));
  if (SignedArea(hull) < kLeastShadowArea) return;
  const Bounds bounds = BoundsOf(hull);
  // One earlier shadow must hold the new one by itself, give or take the overhang; several that
  // cover it only together do not count.
  const auto covers = [&](const Patch& other) {
    return other.bounds.Overlaps(bounds) && Contains(other.plan, hull, kLeastShadowOverhang);
  };
  if (std::ranges::none_of(shadows_, covers)) shadows_.push_back({std::move(hull), bounds});
}

const MeshBuilder::Patch& MeshBuilder::AddGround(const Outline& plan, Rgb colour, float height) {
  Patch ground{.height = (place_ * (kUp * height)).y, .colour = colour};
  for (const Vec3 corner : AtHeight(plan, height)) {
    const Vec3 placed = place_ * corner;
    ground.plan.push_back({placed.x, placed.z});
  }
  ground.bounds = BoundsOf(ground.plan);
  // Each overlapping ground at the same level lifts this one by a gap, oldest first. Three calls
  // of Ground on one spot at height 0 end at 0.004, 0.008 and 0.012.
  for (const Patch& below : grounds_) {
    const bool level = std::abs(below.height - ground.height) < kGroundGap / 2;
    if (level && below.bounds.Overlaps(ground.bounds)) ground.height += kGroundGap;
  }
  return grounds_.emplace_back(std::move(ground));
}

void MeshBuilder::LayShadow(const Patch& shadow) {
  std::vector<const Patch*> above;
  // Runs from the newest ground to the oldest, so that `above` already holds the later grounds
  // that may hide this piece.
  for (auto ground = grounds_.rbegin(); ground != grounds_.rend(); ++ground) {
    if (!ground->bounds.Overlaps(shadow.bounds)) continue;
    const Outline piece = Intersection(shadow.plan, ground->plan);
    // Only a piece that is wholly covered is skipped. One that is partly covered lies below its
    // cover, where the depth test hides it.
    const auto hides = [&](const Patch* other) {
      return other->height > ground->height && Contains(other->plan, piece, kGroundGap);
    };
    // Half a gap puts the shadow over its own ground but under the next: 0.006 between 0.004 and
    // 0.008.
    if (std::ranges::none_of(above, hides))
      AddLevelFace(piece, ground->height + kGroundGap / 2, Shadowed(ground->colour));
    above.push_back(&*ground);
  }
}

}  // namespace game::world
