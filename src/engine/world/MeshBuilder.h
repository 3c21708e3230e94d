#pragma once

#include <functional>
#include <random>
#include <vector>

#include "engine/world/Mesh.h"
#include "engine/world/Outline.h"

namespace game::world {

/// Builds a mesh from a few solids, and bakes the sun into it: each face is shaded by its direction, and
/// each solid's shadow is cut out of the ground in a darker colour. A model is therefore one opaque draw
/// call without lights.
///
/// A solid is placed by the middle of its base.
class MeshBuilder {
 public:
  void Box(Vec3 base, Vec3 size, Rgb colour);
  void Cylinder(Vec3 base, float radius, float height, Rgb colour, int sides = 10);
  /// A cylinder that narrows or widens to `topRadius`.
  void Cone(Vec3 base, float radius, float height, float topRadius, Rgb colour, int sides = 10);
  void Dome(Vec3 base, float radius, Rgb colour);
  /// A faceted ball, placed by its centre.
  void Ball(Vec3 centre, float radius, Rgb colour);
  /// A ball of eight faces, for what is too small to need twenty.
  void Berry(Vec3 centre, float radius, Rgb colour);
  /// A square bar between two points.
  void Beam(Vec3 from, Vec3 to, float thickness, Rgb colour);
  /// A round bar between two points.
  void Pipe(Vec3 from, Vec3 to, float radius, Rgb colour, int sides = 8);
  /// An outline on the ground, raised from one height to another.
  void Slab(const Outline& plan, float bottom, float top, Rgb colour);
  /// An upright outline in x and y, drawn out along z.
  void Prism(const Outline& profile, float back, float front, Rgb colour);
  /// The solid between two outlines with equally many corners.
  void Loft(const Outline& bottomPlan, float bottom, const Outline& topPlan, float top, Rgb colour);

  /// A single face that looks up, to +x or to +z. It neither casts nor takes shadows.
  void Sheet(std::vector<Vec3> corners, Rgb colour);
  /// A level sheet.
  void Flat(const Outline& plan, float height, Rgb colour);
  /// A sheet just off a wall that looks to +z at `z`; the outline is in x and y.
  void OnFront(const Outline& shape, float z, Rgb colour);
  /// A sheet just off a wall that looks to +x at `x`; the outline is in z and y.
  void OnSide(const Outline& shape, float x, Rgb colour);

  /// Level ground that takes shadows. It covers the ground laid before it.
  void Ground(const Outline& plan, Rgb colour, float height = 0);
  /// Raised ground with its walls.
  void Terrace(const Outline& plan, Rgb colour, float bottom, float top);
  /// Ground that another mesh draws: only the shadows on it become part of this one.
  void Surroundings(const Outline& plan, Rgb colour, float height);

  /// Runs `build` with everything moved and turned about the vertical.
  void At(Vec3 origin, float degrees, const std::function<void()>& build);
  void At(const Transform& place, const std::function<void()>& build);
  /// Runs `build` with solids that cast no shadows.
  void Shadowless(const std::function<void()>& build);

  /// The next of a fixed sequence of numbers from 0 to 1, so that a model is the same at every run.
  float Random();

  Mesh Finish() &&;

 private:
  struct Patch {
    Outline plan;
    Bounds bounds;
    float height = 0;
    Rgb colour = 0;
  };

  void Solid(std::vector<Vec3> bottom, std::vector<Vec3> top, Rgb colour);
  void AddFace(std::span<Vec3> corners, Vec3 outwards, Rgb colour);
  void AddLevelFace(const Outline& plan, float height, Rgb colour);
  void AddShadow(const std::vector<Vec3>& points);
  const Patch& AddGround(const Outline& plan, Rgb colour, float height);
  void LayShadow(const Patch& shadow);

  Mesh mesh_;
  Transform place_;
  bool castsShadows_ = true;
  std::vector<Patch> grounds_;
  std::vector<Patch> shadows_;
  std::minstd_rand random_;
};

}  // namespace game::world
