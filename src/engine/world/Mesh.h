#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/world/Vec.h"

namespace game::world {

/// A colour written 0xRRGGBB.
using Rgb = std::uint32_t;

/// The colour's red, green and blue, each from 0 to 1.
constexpr Vec3 Channels(Rgb colour) {
  return Vec3{static_cast<float>(colour >> 16 & 0xFF), static_cast<float>(colour >> 8 & 0xFF),
              static_cast<float>(colour & 0xFF)} /
         255;
}

/// Flat convex faces of one colour each. Light and shadow are part of the colours.
class Mesh {
 public:
  struct Face {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Rgb colour = 0;
    Vec3 normal;
  };

  /// Adds a face whose corners run anticlockwise as seen from the side that `normal` points to.
  void Add(std::span<const Vec3> corners, Vec3 normal, Rgb colour) {
    faces_.push_back({static_cast<std::uint32_t>(points_.size()), static_cast<std::uint32_t>(corners.size()),
                      colour, normal});
    points_.insert(points_.end(), corners.begin(), corners.end());
    for (const Vec3 corner : corners) {
      min_ = {std::min(min_.x, corner.x), std::min(min_.y, corner.y), std::min(min_.z, corner.z)};
      max_ = {std::max(max_.x, corner.x), std::max(max_.y, corner.y), std::max(max_.z, corner.z)};
    }
  }

  const std::vector<Vec3>& Points() const { return points_; }
  const std::vector<Face>& Faces() const { return faces_; }
  std::span<const Vec3> Corners(const Face& face) const { return {points_.data() + face.first, face.count}; }

  /// The corners of the box around the mesh.
  Vec3 Min() const { return min_; }
  Vec3 Max() const { return max_; }

 private:
  std::vector<Vec3> points_;
  std::vector<Face> faces_;
  Vec3 min_ = Vec3{1, 1, 1} * Bounds::kFar;
  Vec3 max_ = Vec3{1, 1, 1} * -Bounds::kFar;
};

}  // namespace game::world
