/*
 * Labels a scene's generated buildings with running numbers, and measures the area and volume of
 * meshes. For the labels, the names that copies of the templates carry are collected in Filters
 * first; then the scene is walked and each object with such a name takes the next Bid. Area and
 * volume share one loop over triangles and differ only in what they add up for each.
 */
#include "city/tools/MeshExtendUtils.h"

#include "base/Format.h"
#include "base/Log.h"
#include "city/tools/EventOnClick.h"
#include "shell/VornUtils.h"

namespace game {
namespace {

using world::Vec3;

constexpr float kNoMesh = -1;

bool HasMesh(const world::Object& object, const Action<>& callbackError) {
  if (object.GetMesh()) return true;
  Log::Warning("There is no 'MeshFilter' component!");
  callbackError();
  return false;
}

/// Sums `measure` over the triangles of the object's mesh, at the object's overall scale.
template <class Measure>
float SumOverTriangles(const world::Object& object, Measure measure) {
  // Only the scale is applied, because position and rotation change neither area nor volume.
  const Vec3 scale = object.World().scale;
  const world::Mesh& mesh = *object.GetMesh();
  float sum = 0;
  for (const world::Mesh::Face& face : mesh.Faces()) {
    const auto corners = mesh.Corners(face);
    // Splits a face into a fan around its first corner: four corners give the triangles 0-1-2 and
    // 0-2-3. A face with fewer than three adds nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
      sum += measure(corners[0] * scale, corners[i - 1] * scale, corners[i] * scale);
    }
  }
  return sum;
}

float HeronArea(Vec3 p1, Vec3 p2, Vec3 p3) {
  const float a = Length(p2 - p1);
  const float b = Length(p3 - p2);
  const float c = Length(p1 - p3);
  const float half = (a + b + c) / 2;
  // Rounding can take a sliver's product below zero.
  return std::sqrt(std::max(0.f, half * (half - a) * (half - b) * (half - c)));
}

}  // namespace

void MeshExtendUtils::FindAndAddScript(world::Object& scene) {
  LoadFileName();
  Bid = 1;
  scene.ForEach([](world::Object& object) {
    if (!Filters.contains(object.name)) return;
    Log::Info(object.name);
    AddScript(object);
  });
  Log::Info(Format("Bid:{0}", Bid));
}

void MeshExtendUtils::LoadFileName() {
  DefineGeneratorBuildings();
  for (const std::string_view folder : names) {
    for (const std::string& file : VornUtils::GetFileList(kGeneratorBuildings + std::string(folder))) {
      // A file "a.prefab" becomes "a(Clone)"; a name without a dot is kept whole. Filters is a
      // set, so loading again adds no duplicates.
      const std::string name = file.substr(0, file.rfind('.')) + "(Clone)";
      Filters.insert(name);
      Log::Info(name);
    }
  }
}

void MeshExtendUtils::AddScript(world::Object& object) {
  // An existing label is reused, so a second run renumbers the objects instead of adding another
  // label to them.
  EventOnClick* label = object.Get<EventOnClick>();
  (label ? *label : object.Add<EventOnClick>()).InitShow(Bid++, 0);
}

float MeshExtendUtils::GetArea(const world::Object& obj, const Action<>& callbackError) {
  return HasMesh(obj, callbackError) ? SumOverTriangles(obj, HeronArea) : kNoMesh;
}

float MeshExtendUtils::GetVolume(const world::Object& obj, const Action<>& callbackError) {
  if (!HasMesh(obj, callbackError)) return kNoMesh;
  const Vec3 mean = GetCenter(obj.GetMesh()->Points());
  // Adds up signed tetrahedra between each triangle and one reference point. In a closed mesh the
  // parts outside it cancel, wherever that point lies; the winding decides the sign, hence the
  // absolute value.
  return std::abs(SumOverTriangles(
      obj, [mean](Vec3 p1, Vec3 p2, Vec3 p3) { return Dot(Cross(p1 - mean, p2 - mean), p3 - mean) / 6; }));
}

Vec3 MeshExtendUtils::GetCenter(std::span<const Vec3> points) { return world::Middle(points); }

}  // namespace game
