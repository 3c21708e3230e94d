/*
 * Lists the building types with the functions that draw them, and registers their pictures from
 * that list. A Shape is a function that draws into a MeshBuilder, so registering a picture draws
 * nothing yet. New types belong in the table, from which DefinePictures takes names and stages.
 */
#include "city/art/Catalogue.h"

#include "base/Format.h"
#include "city/art/Landscape.h"
#include "city/art/Models.h"
#include "engine/world/MeshPicture.h"

namespace game::art {
namespace {

constexpr Vec2 kPictureSize{320, 320};
constexpr Vec2 kIslandSize{1080, 760};

BuildingModel Fixed(std::string name, void (*build)(MeshBuilder&)) {
  // Drops the stage number, so one-look models fit the same table. `levels` stays empty, which
  // makes LastStage pass 0 here.
  return {std::move(name), [build](MeshBuilder& m, int) { build(m); }};
}

}  // namespace

world::Prefab::Shape BuildingModel::Stage(int stage) const {
  // Copies `build`, so the shape does not depend on this model staying alive.
  return [build = build, stage](MeshBuilder& m) { build(m, stage); };
}

std::span<const BuildingModel> BuildingModels() {
  // Built on the first call and kept, so the span stays valid.
  static const std::vector<BuildingModel> kModels{
      {"plantation", Plantation, {1, 3}},
      {"farm", Ranch, {1, 2}},
      {"powerplant", PowerPlant, {1, 2, 3, 4, 5, 6}},
      {"reservoir", Reservoir, {1, 2}},
      {"refinery", Refinery, {1, 2, 3}},
      Fixed("food-plant", FoodPlant),
      Fixed("materials-plant", MaterialsPlant),
      Fixed("textile-mill", TextileMill),
      Fixed("electronics-plant", ElectronicsPlant),
      Fixed("assembly-plant", AssemblyPlant),
      Fixed("mine", Mine),
      Fixed("oil-rig", StillOilRig),
      Fixed("laboratory", Laboratory),
      Fixed("grocery", Grocery),
      Fixed("boutique", Boutique),
      Fixed("electronics-store", ElectronicsStore),
      Fixed("sales-office", SalesOffice),
      Fixed("restaurant", Restaurant),
      Fixed("port-office", PortOffice),
      Fixed("apartments", Apartments),
      Fixed("management-centre", ManagementCentre),
      Fixed("production-centre", ProductionCentre),
      Fixed("brand-centre", BrandCentre),
      Fixed("sales-centre", SalesCentre),
      Fixed("storage-centre", StorageCentre),
  };
  return kModels;
}

void DefinePictures() {
  for (const BuildingModel& model : BuildingModels()) {
    const std::string path = "Images/lumo/building/" + model.name;
    if (model.levels.empty()) world::DefinePicture(path, model.LastStage(), kPictureSize);
    int stage = 0;
    for (const int level : model.levels) {
      // The stage is the level's position in the list, not the level itself: the plantation's {1,
      // 3} gives "plantation-lvl3" stage 2.
      world::DefinePicture(Format("{0}-lvl{1}", path, level), model.Stage(++stage), kPictureSize);
    }
  }
  world::DefinePicture("Images/start/island", ShowcaseIsland, kIslandSize);
}

world::Prefab::Shape OnStreet(world::Prefab::Shape shape) {
  return [shape = std::move(shape)](MeshBuilder& m) {
    // Half of this square's side is kPlotPitch less half a pad, which is just where the pad of a
    // neighbour one pitch away begins.
    m.Surroundings(Rectangle({}, Vec2{1, 1} * (2 * kPlotPitch - kPadSize)), kRoad, kRoadLevel);
    shape(m);
  };
}

}  // namespace game::art
