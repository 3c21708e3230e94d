#pragma once

#include <set>
#include <span>

#include "base/Action.h"
#include "city/tools/ToolTemplates.h"

namespace game {

/// Numbers the generated buildings of a scene, and measures meshes.
class MeshExtendUtils {
 public:
  /// The number that the next label gets.
  static inline int Bid = 0;
  /// The names that copies of the generator's buildings have.
  static inline std::set<std::string> Filters;
  static constexpr const auto& names = kGeneratorFolders;

  /// Labels every generated building in the scene, counting from 1.
  static void FindAndAddScript(world::Object& scene);
  static void LoadFileName();
  static void AddScript(world::Object& object);

  /// Both give −1, and call `callbackError`, for an object without a mesh.
  static float GetArea(const world::Object& obj, const Action<>& callbackError = {});
  static float GetVolume(const world::Object& obj, const Action<>& callbackError = {});

  static world::Vec3 GetCenter(std::span<const world::Vec3> points);
};

}  // namespace game
