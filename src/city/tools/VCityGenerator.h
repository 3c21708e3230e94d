#pragma once

#include "city/tools/ToolTemplates.h"

namespace game {

/// Lays streets and numbers the plots of the scene that its object is in.
class VCityGenerator : public world::Component {
 public:
  using Component::Component;

  /// Names the plots of "3d/Map3d" in the order of the tree.
  void SetLandIdx();

  /// Replaces the generated city with empty groups.
  void ClearCity();

  /// Lays `len` − 1 straight tiles away from a point: `fx` 0 to +x, 1 to −x, 2 to +z and 3 to −z.
  void round44(float x, float y, float z, int len, int fx);

  /// Lays a crossroads at `center`, with five tiles on each of its arms.
  void Streets66();

  world::Object* CityMaker = nullptr;
  world::Object* Streets = nullptr;
  world::Object* Cars = nullptr;
  world::Object* BuildingBases = nullptr;
  world::Vec3 center{22, 0, 88};
  std::array<const world::Prefab*, 5> StreetPrefabs = GeneratorStreets();

 private:
  world::Object& LayTile(std::size_t tile);
};

}  // namespace game
