/*
 * Lays a cross of streets and prepares the groups of a generated city. Tiles go under the Streets
 * group that ClearCity creates, or straight under the scene's root while there is none, so
 * ClearCity has to run first if the tiles are to be cleared with the city later.
 */
#include "city/tools/VCityGenerator.h"

#include "base/Failure.h"
#include "city/view/map/MapMgr3D.h"

namespace game {
namespace {

constexpr std::size_t kStraight = 1;
constexpr std::size_t kCrossroads = 4;
constexpr float kTileSize = 4;
constexpr std::array<world::Vec3, 4> kDirections{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

}  // namespace

void VCityGenerator::SetLandIdx() {
  const world::Object* object = GameObject().Root().Find("3d/Map3d");
  MapMgr3D* map = object ? object->Get<MapMgr3D>() : nullptr;
  if (!map) throw Failure("the scene has no map at 3d/Map3d");
  map->SetLands();
}

void VCityGenerator::ClearCity() {
  world::Object& scene = GameObject().Root();
  // A city that this component has not made itself is found by name. Destroying it takes its
  // groups along, which is why the group pointers are all set anew below.
  if (!CityMaker) CityMaker = scene.Find("CityMaker");
  if (CityMaker) CityMaker->Destroy();
  CityMaker = &scene.AddChild("CityMaker");
  Streets = &CityMaker->AddChild("Streets");
  Cars = &CityMaker->AddChild("Cars");
  BuildingBases = &CityMaker->AddChild("BuildingBases");
}

void VCityGenerator::round44(float x, float y, float z, int len, int fx) {
  // Starting at 1 leaves the point itself free for the crossroads. From x 22 with `len` 6 and `fx`
  // 0, the tiles lie at 26, 30, 34, 38 and 42.
  for (int i = 1; i < len; ++i) {
    world::Object& street = LayTile(kStraight);
    if (fx < 0 || fx >= std::ssize(kDirections)) continue;
    const world::Vec3 direction = kDirections.at(fx);
    street.SetPosition(world::Vec3{x, y, z} + direction * (kTileSize * i));
    // The tile is used unturned along z, so the arms along x need a quarter turn.
    if (direction.x != 0) street.SetRotation(world::Rotation::AboutY(90));
  }
}

void VCityGenerator::Streets66() {
  constexpr int kArmLength = 6;
  LayTile(kCrossroads).SetPosition(center);
  for (int fx = 0; fx < std::ssize(kDirections); ++fx) round44(center.x, center.y, center.z, kArmLength, fx);
}

world::Object& VCityGenerator::LayTile(std::size_t tile) {
  return StreetPrefabs.at(tile)->Instantiate(Streets ? *Streets : GameObject().Root());
}

}  // namespace game
