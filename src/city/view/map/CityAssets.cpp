/*
 * Registers a prefab for each building model under the template folder plus its name, then defines
 * the pictures; the oil rig alone gets a fitting step.
 */
#include "city/view/map/CityAssets.h"

#include "city/art/Catalogue.h"
#include "city/art/Models.h"
#include "city/view/map/OilrigObjAct.h"

namespace game {
namespace {

const std::string kTemplateFolder = "Prefab/City/Builds/";
constexpr std::string_view kOilRig = "oil-rig";

// The arm is an object of its own under a pivot, handed to OilrigObjAct; its mesh is built at the
// first fitting and reused by later ones.
void FitOilRigArm(world::Object& rig) {
  static const auto kArm = world::BuildMesh(art::OilRigArm);
  world::Object& pivot = rig.AddChild("Pivot");
  pivot.SetPosition(art::kOilRigPivot.position);
  pivot.SetRotation(art::kOilRigPivot.rotation);
  rig.Add<OilrigObjAct>(pivot.AddChild("机械臂", kArm));
}

}  // namespace

void DefineCityAssets() {
  for (const art::BuildingModel& model : art::BuildingModels()) {
    if (model.name == kOilRig) {
      world::Prefabs::Register(kTemplateFolder + model.name, art::OnStreet(art::OilRig), FitOilRigArm);
    } else {
      world::Prefabs::Register(kTemplateFolder + model.name, art::OnStreet(model.LastStage()));
    }
  }
  art::DefinePictures();
}

}  // namespace game
