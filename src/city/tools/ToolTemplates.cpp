/*
 * Registers the prefabs that the scene tools build with: the city's building models in their last
 * stage, and the street tiles.
 */
#include "city/tools/ToolTemplates.h"

#include "base/Format.h"
#include "city/art/Catalogue.h"
#include "city/art/Landscape.h"

namespace game {

void DefineGeneratorBuildings() {
  std::size_t dealt = 0;
  for (const art::BuildingModel& model : art::BuildingModels()) {
    // Models are dealt in turn: the first goes to BB, the eleventh to SB, and the twelfth to BB
    // again.
    const std::string_view folder = kGeneratorFolders.at(dealt++ % kGeneratorFolders.size());
    world::Prefabs::Register(Format("{0}{1}/{2}", kGeneratorBuildings, folder, model.name),
                             model.LastStage());
  }
}

std::array<const world::Prefab*, 5> GeneratorStreets() {
  std::array<const world::Prefab*, 5> streets{};
  for (std::size_t i = 0; i < streets.size(); ++i) {
    const std::string path = Format("Prefab/CityGenerator/Streets/street{0}", i);
    // The index is captured by value, so the builder does not depend on the loop variable. It also
    // serves as the StreetTile, so the enum's order decides which tile each path holds.
    world::Prefabs::Register(path,
                             [i](world::MeshBuilder& m) { art::Street(m, static_cast<art::StreetTile>(i)); });
    streets.at(i) = world::Prefabs::Find(path);
  }
  return streets;
}

}  // namespace game
