#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/world/Prefab.h"

namespace game::art {

/// How one type of building looks.
struct BuildingModel {
  /// The name of its 3D template, and of its pictures.
  std::string name;
  /// Stages count from 1. The map shows the last.
  std::function<void(world::MeshBuilder&, int stage)> build;
  /// The level in the name of each stage's picture, "name-lvlN"; empty for a type with one picture, "name".
  std::vector<int> levels;

  world::Prefab::Shape Stage(int stage) const;
  world::Prefab::Shape LastStage() const { return Stage(static_cast<int>(levels.size())); }
};

std::span<const BuildingModel> BuildingModels();

/// Defines every building's pictures, and the start scene's island. Each is painted when it is first shown.
void DefinePictures();

/// A plot's model as the map shows it, with its shadows on the street.
world::Prefab::Shape OnStreet(world::Prefab::Shape shape);

}  // namespace game::art
