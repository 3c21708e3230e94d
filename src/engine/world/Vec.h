#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

/// The 3D world. Lengths are metres, angles are degrees, and y points up.
namespace game::world {

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 a) { return std::hypot(a.x, a.y); }

/// The unit vector at an angle from the x axis.
inline Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr bool operator==(Vec3, Vec3) = default;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
  friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }

/// The vector scaled to length 1; the zero vector stays as it is.
inline Vec3 Unit(Vec3 a) {
  const float length = Length(a);
  return length > 0 ? a / length : a;
}

/// The mean of the points; the origin when there are none.
inline Vec3 Middle(std::span<const Vec3> points) {
  Vec3 sum;
  for (const Vec3 point : points) sum = sum + point;
  return points.empty() ? sum : sum / static_cast<float>(points.size());
}

/// A rotation, given by where it takes the three axes.
struct Rotation {
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};

  static Rotation AboutX(float degrees) {
    const Vec2 h = Heading(degrees);
    return {{1, 0, 0}, {0, h.x, h.y}, {0, -h.y, h.x}};
  }
  static Rotation AboutY(float degrees) {
    const Vec2 h = Heading(degrees);
    return {{h.x, 0, -h.y}, {0, 1, 0}, {h.y, 0, h.x}};
  }
  static Rotation AboutZ(float degrees) {
    const Vec2 h = Heading(degrees);
    return {{h.x, h.y, 0}, {-h.y, h.x, 0}, {0, 0, 1}};
  }

  /// Points the x axis along `right`, and the z axis as nearly along `facing` as that allows.
  static Rotation Along(Vec3 right, Vec3 facing) {
    right = Length(right) > 0 ? Unit(right) : Vec3{1, 0, 0};
    if (Length(Cross(facing, right)) < 1e-4f)
      facing = std::abs(right.y) < 0.5f ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    const Vec3 up = Unit(Cross(facing, right));
    return {right, up, Cross(right, up)};
  }

  friend constexpr bool operator==(const Rotation&, const Rotation&) = default;
  friend constexpr Vec3 operator*(const Rotation& r, Vec3 v) {
    return r.right * v.x + r.up * v.y + r.forward * v.z;
  }
  friend constexpr Rotation operator*(const Rotation& a, const Rotation& b) {
    return {a * b.right, a * b.up, a * b.forward};
  }
};

/// Scales, then turns, then moves.
struct Transform {
  Vec3 position;
  Rotation rotation;
  Vec3 scale{1, 1, 1};

  friend constexpr bool operator==(const Transform&, const Transform&) = default;
  friend constexpr Vec3 operator*(const Transform& t, Vec3 point) {
    return t.position + t.rotation * (t.scale * point);
  }
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer * inner.position, outer.rotation * inner.rotation, outer.scale * inner.scale};
  }
};

/// An upright rectangle that starts empty and grows around the points it is given.
struct Bounds {
  static constexpr float kFar = std::numeric_limits<float>::max();
  Vec2 min{kFar, kFar};
  Vec2 max{-kFar, -kFar};

  void Include(Vec2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  Vec2 Centre() const { return (min + max) / 2; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 point) const { return Overlaps({point, point}); }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
};

}  // namespace game::world
