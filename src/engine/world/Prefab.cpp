/*
 * Keeps one table of model templates by path, and turns shape functions into meshes. Registering a
 * template does not run its shape; the first Instantiate does, and later copies receive the same
 * mesh pointer. BuildMeshInPieces works apart from the table and sorts the faces of one finished
 * mesh into several.
 */
#include "engine/world/Prefab.h"

#include <cmath>
#include <map>

#include "engine/world/Projection.h"

namespace game::world {
namespace {

std::map<std::string, Prefab>& Registry() {
  // Created on the first call, so it is ready even for a Register that runs during static
  // initialisation.
  static std::map<std::string, Prefab> registry;
  return registry;
}

}  // namespace

Prefab::Prefab(std::string name, Shape shape, Fitting fitting)
    : name_(std::move(name)), shape_(std::move(shape)), fitting_(std::move(fitting)) {}

Object& Prefab::Instantiate(Object& parent) const {
  if (!mesh_) mesh_ = BuildMesh(shape_);
  Object& copy = parent.AddChild(name_ + "(Clone)", mesh_);
  // Runs once the copy is already in the tree and has its mesh, so the fitting can add to both.
  if (fitting_) fitting_(copy);
  return copy;
}

void Prefabs::Register(const std::string& path, Prefab::Shape shape, Prefab::Fitting fitting) {
  // The first registration of a path wins; a later one changes nothing. The name is what follows
  // the last slash: "units/tank" gives "tank". Without a slash, npos + 1 wraps to 0 and the whole
  // path is the name.
  Registry().try_emplace(path, path.substr(path.rfind('/') + 1), std::move(shape), std::move(fitting));
}

const Prefab* Prefabs::Find(const std::string& path) {
  const auto found = Registry().find(path);
  return found == Registry().end() ? nullptr : &found->second;
}

std::vector<std::string> Prefabs::List(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& [path, model] : Registry()) {
    // The folder is given without a closing slash. For "units" the last slash must be at index 5,
    // which takes "units/tank" but neither "units/heavy/tank" nor "units2/tank".
    if (path.starts_with(folder) && path.rfind('/') == folder.size())
      names.push_back(path.substr(folder.size() + 1));
  }
  return names;
}

std::shared_ptr<const Mesh> BuildMesh(const Prefab::Shape& shape) {
  MeshBuilder builder;
  shape(builder);
  return std::make_shared<const Mesh>(std::move(builder).Finish());
}

std::vector<std::shared_ptr<const Mesh>> BuildMeshInPieces(const Prefab::Shape& shape, float side) {
  const std::shared_ptr<const Mesh> whole = BuildMesh(shape);
  std::map<std::pair<int, int>, Mesh> pieces;
  for (const Mesh::Face& face : whole->Faces()) {
    const std::span<const Vec3> corners = whole->Corners(face);
    Vec3 middle;
    for (const Vec3 corner : corners) middle = middle + corner;
    const Vec2 seen = Project(middle / static_cast<float>(corners.size())) / side;
    // Rounding down keeps the squares equal on both sides of the origin: with a side of 10, x = -3
    // falls in square -1 and x = 3 in square 0, where a plain cast would put both in 0.
    pieces[{static_cast<int>(std::floor(seen.x)), static_cast<int>(std::floor(seen.y))}].Add(
        corners, face.normal, face.colour);
  }
  std::vector<std::shared_ptr<const Mesh>> meshes;
  for (auto& [square, piece] : pieces) meshes.push_back(std::make_shared<const Mesh>(std::move(piece)));
  return meshes;
}

}  // namespace game::world
