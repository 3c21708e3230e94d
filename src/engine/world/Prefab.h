#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/MeshBuilder.h"
#include "engine/world/Object.h"

namespace game::world {

/// What copies of a model are made from. The copies share its mesh, which is built for the first of them.
class Prefab {
 public:
  using Shape = std::function<void(MeshBuilder&)>;
  /// Gives a new copy its moving parts and its components.
  using Fitting = std::function<void(Object&)>;

  Prefab(std::string name, Shape shape, Fitting fitting = nullptr);

  /// Places a copy under `parent`, named after the template with "(Clone)" added.
  Object& Instantiate(Object& parent) const;

 private:
  std::string name_;
  Shape shape_;
  Fitting fitting_;
  mutable std::shared_ptr<const Mesh> mesh_;
};

/// The templates of the run, by resource path.
class Prefabs {
 public:
  static void Register(const std::string& path, Prefab::Shape shape, Prefab::Fitting fitting = nullptr);
  /// Null when nothing is registered at the path.
  static const Prefab* Find(const std::string& path);
  /// The names of the templates that lie directly in a folder, in alphabetical order.
  static std::vector<std::string> List(const std::string& folder);
};

std::shared_ptr<const Mesh> BuildMesh(const Prefab::Shape& shape);

/// The mesh of a shape that spreads far, in pieces that each take about a square of `side` metres of the
/// view plane, by where the middles of their faces are seen. A view then draws only the pieces that it
/// shows, where one mesh would have the renderer take every face of it, in sight or not. No face is cut.
std::vector<std::shared_ptr<const Mesh>> BuildMeshInPieces(const Prefab::Shape& shape, float side);

}  // namespace game::world
