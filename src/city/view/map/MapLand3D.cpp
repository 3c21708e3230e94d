/*
 * Gives one piece of land its ground, overlay, guide arrow or landmark sign, and passes taps on to
 * them. A plot needs InitMapUnit once before ReLoad, which redraws the overlay added there; a
 * fixed building gets its sign in Start instead. Taps arrive in two ways: OnPointerClick serves
 * the sign and the overlay, while OnClickSelf ends the guide arrow.
 */
#include "city/view/map/MapLand3D.h"

#include "base/Log.h"
#include "city/art/Catalogue.h"
#include "city/art/Models.h"
#include "city/model/Building.h"
#include "city/view/map/BuildItemByMap.h"
#include "city/view/map/LandmarkSign.h"
#include "city/view/map/PlotArrow.h"
#include "shell/widgets/ButtonAlphaUnit.h"

namespace game {
namespace {

constexpr float kTapSlopPixels = 5;
/// Long enough for the window that the tap opens to be in place.
constexpr float kArrowCallbackDelay = 0.45f;
constexpr int kLastGuidedLevel = 4;

std::shared_ptr<const world::Mesh> MeshOf(MapLand3D::Ground ground) {
  // The order must follow Ground, whose value is the index; None has no mesh. The first call
  // builds the meshes, and later plots share them.
  static const std::array<std::shared_ptr<const world::Mesh>, 4> kMeshes{
      nullptr, world::BuildMesh(art::PavedPlot), world::BuildMesh(art::EmptyPlot),
      world::BuildMesh(art::OnStreet(art::LockedPlot))};
  return kMeshes.at(static_cast<std::size_t>(ground));
}

}  // namespace

MapLand3D::MapLand3D(world::Object& plot, Node* parent, const MapMarkers& markers)
    : BaseMono(parent, plot.name), Component(plot), markers_(markers), ground_(plot.AddChild("Ground")) {}

void MapLand3D::InitMapUnit(int plotIdx, bool on3dMap) {
  idx = plotIdx;
  is3d = on3dMap;
  unit = &markers_.Add<BuildItemByMap>(markers_.overlays, GameObject());
  unit->InitShow(nullptr, idx, this);
}

void MapLand3D::ReLoad() { unit->InitShow(Building::GetBuildingByX(idx), idx, this); }

void MapLand3D::ShowGround(Ground ground) { ground_.SetMesh(MeshOf(ground)); }

void MapLand3D::ShowJT(Action<int> callback) {
  act_callback = std::move(callback);
  if (!箭头) 箭头 = &markers_.Add<PlotArrow>(markers_.arrows, GameObject());
  箭头->SetActive(true);
}

bool MapLand3D::IsShowJT() {
  CheckArrow();
  return 箭头 && 箭头->IsActiveSelf();
}

void MapLand3D::HideJT() {
  if (箭头) 箭头->SetActive(false);
}

void MapLand3D::OnClickSelf() {
  if (!IsShowJT()) return;
  // Hidden before the wait, so a second tap within the delay finds no arrow and the callback runs
  // once per showing.
  HideJT();
  VornWait(kArrowCallbackDelay, {this, [this] { act_callback(idx); }});
}

bool MapLand3D::Covers(world::Vec2 canvas) const {
  return (unit && unit->Covers(canvas)) || (sign_ && sign_->Covers(canvas));
}

void MapLand3D::OnPointerClick(const world::Pointer& at) {
  if (!IsTap(pressedAt_, at.pixels)) return;
  if (sign_) button_.Tap();
  if (unit && unit->Covers(at.canvas)) unit->OnPointerClick();
}

bool MapLand3D::IsTap(world::Vec2 pressed, world::Vec2 released) {
  // A movement of (3, 4) is exactly 5 pixels long and still a tap.
  return Length(released - pressed) <= kTapSlopPixels;
}

void MapLand3D::Start() {
  const std::string& name = GameObject().name;
  // Plots leave here, so their sign_ stays empty and OnPointerClick taps the button for the two
  // landmarks only.
  if (name != ButtonAlphaUnit::kWarehouse && name != ButtonAlphaUnit::kExchange) return;
  ButtonAlphaUnit::WireLandmark(name, button_);
  sign_ = &markers_.Add<LandmarkSign>(markers_.overlays, GameObject());
  sign_->InitShow(name, button_.IsInteractable());
}

void MapLand3D::Update(float) { CheckArrow(); }

void MapLand3D::CheckArrow() {
  if (!箭头 || !箭头->IsActiveSelf()) return;
  const Ref<Building> building = Building::GetBuildingByX(idx);
  // At level 5 with Act 1 the arrow goes; at level 4, or with Act 0, it stays.
  if (!building || building->Lv <= kLastGuidedLevel || building->Act <= 0) return;
  Log::Warning("超五级工作中箭头修复");
  HideJT();
}

}  // namespace game
