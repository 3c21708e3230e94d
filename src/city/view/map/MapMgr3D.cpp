/*
 * Registers the plots of the 3D map by number, redraws them after each LoadAnything event and
 * sends taps to the plot that was hit. InitMaps fills Baus at its first run and renames the lands;
 * from then on PlotAt finds plots by the new names, and SetLands changes nothing once Baus is
 * filled.
 */
#include "city/view/map/MapMgr3D.h"

#include "account/model/Company.h"
#include "base/Failure.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "shell/GM.h"

namespace game {
namespace {

constexpr std::string_view kSceneName = "land_";
constexpr std::string_view kRunningName = "IDX_";
constexpr int kBeginnerTasks = 16;

}  // namespace

void MapMgr3D::ReLocation(int preset) {
  if (mmgr) mmgr->reLocation(preset);
}

MapLand3D* MapMgr3D::GetLandByIdx(int plot) {
  return mmgr && mmgr->Baus.contains(plot) ? mmgr->Baus.at(plot) : nullptr;
}

bool MapMgr3D::CheckAndCloseJT() {
  const auto shown =
      std::ranges::count_if(mmgr->Baus, [](const auto& entry) { return entry.second->IsShowJT(); });
  // One arrow with BeginnerIdx 15 stays; two arrows, or BeginnerIdx 16 even without an arrow, hide
  // them all and return true.
  if (shown <= 1 && Company::Self()->BeginnerIdx < kBeginnerTasks) return false;
  for (const auto& [plot, land] : mmgr->Baus) land->HideJT();
  return true;
}

MapMgr3D::MapMgr3D(world::Object& root, Node* parent, world::Viewport& viewport)
    : BaseMono(parent, root.name), Component(root), viewport_(viewport) {}

void MapMgr3D::InitMaps() {
  if (Baus.empty()) {
    for (MapLand3D* land : Lands()) {
      Register(*land);
      // Register must come first, as it reads the number from the scene name that this line
      // replaces. PlotAt takes the running number for the plot's number, so the lands must be
      // visited in plot order.
      land->GameObject().name = Format("{0}{1}", kRunningName, idx++);
    }
  }
  // One plot's broken record must neither stop the others nor cost the map its listener.
  for (const auto& entry : Baus) Guarded([&] { entry.second->ReLoad(); });
}

void MapMgr3D::SetLands() {
  if (!Baus.empty()) return;
  idx = 0;
  for (MapLand3D* land : Lands()) land->GameObject().name = Format("{0}{1}", kSceneName, idx++);
  // The plots' running names count from 0 again.
  idx = 0;
}

void MapMgr3D::reLocation(int preset) {
  if (cmove) cmove->ReLocation(preset);
}

void MapMgr3D::OnPointerClick(const world::Pointer& at) {
  if (!MapLand3D::IsTap(position, at.pixels)) return;
  const auto entry = Baus.find(PlotAt(at));
  if (entry == Baus.end()) return;
  entry->second->OnClick();
  entry->second->OnClickSelf();
}

void MapMgr3D::OnEnable() {
  GM::AddListener(Cmd::LoadAnything, Action<>{this, &MapMgr3D::InitMaps});
  InitMaps();
}

std::vector<MapLand3D*> MapMgr3D::Lands() const {
  std::vector<MapLand3D*> lands;
  GameObject().ForEach([&](const world::Object& object) {
    if (auto* land = object.Get<MapLand3D>()) lands.push_back(land);
  });
  return lands;
}

void MapMgr3D::Register(MapLand3D& land) {
  const std::string& name = land.GameObject().name;
  if (name.find(kSceneName) == std::string::npos) return;
  // The name land_7 gives 7; land_x gives no number, is logged and stays out of Baus, so InitMaps
  // does not redraw it.
  const std::optional<int> plot = TryParseInt(ReplaceAll(name, kSceneName, ""));
  if (!plot) return Log::Warning(Format("地块编号错误:{0}", name));
  land.InitMapUnit(*plot, true);
  Baus[*plot] = &land;
}

int MapMgr3D::PlotAt(const world::Pointer& at) const {
  for (const world::Object* hit : viewport_.RaycastAll(at)) {
    if (!hit->name.starts_with(kRunningName)) continue;
    if (const auto plot = TryParseInt(hit->name.substr(kRunningName.size()))) return *plot;
  }
  // Matches no plot, as they count from 0, so OnPointerClick drops the tap.
  return -1;
}

}  // namespace game
