#include "city/view/map/CityView.h"

#include "base/Format.h"
#include "city/art/Catalogue.h"
#include "city/art/Landscape.h"
#include "city/art/Models.h"
#include "city/view/map/OutlineEffect.h"
#include "shell/panel/UIPanel.h"
#include "shell/widgets/ButtonAlphaUnit.h"

namespace game {
namespace {

/// What stands on a block that is not a plot: the exchange, the warehouse, a pond or a fountain.
enum FixedBlock { X = -1, W = -2, P = -3, F = -4 };

/// The plot on each block. The harbour lies along the first row, and the plots open outwards from it.
// clang-format off
constexpr std::array<std::array<int, art::kCityBlocks>, art::kCityBlocks> kPlan{{
    {22,  8,  7,  X,  W,  P, 15, 23},
    {24, 13,  5,  0,  1,  4, 14, 21},
    {30, 20, 12,  3,  2,  6, 10, 25},
    {40, 31,  F, 16,  9, 11, 17, 26},
    {46, 41, 32, 19, 18,  P, 27, 33},
    {50, 47, 42, 34, 29, 28, 35, 36},
    { P, 51, 48,  F, 37, 38, 39, 43},
    {55, 54, 53, 52, 49, 45, 44,  P}}};
// clang-format on

std::vector<world::Vec3> BlocksOf(int content) {
  std::vector<world::Vec3> centres;
  for (int row = 0; row < art::kCityBlocks; ++row) {
    for (int column = 0; column < art::kCityBlocks; ++column) {
      if (kPlan.at(row).at(column) == content) centres.push_back(art::BlockCentre(column, row));
    }
  }
  return centres;
}

}  // namespace

CityView::CityView(Node* parent, std::string name) : View(parent, std::move(name)) {
  world::Object& city = viewport_.Root().AddChild("3d");
  BuildLandscape(city);
  BuildPlots(city);
  BuildFixedBlocks(city);
  ParkVans(city);
  viewport_.flatRaycaster = [this](world::Vec2 canvas) { return LandCovering(canvas); };
}

void CityView::Update(float seconds) {
  viewport_.Pointers().SetEnabled(!UIPanel::IsHavePanel());
  camera_.Update(seconds);
  // Under a window, whose backdrop all but hides the city, what changes in its scene (a building that a
  // record renews, a van, the rig's last step) waits for the window to close, as the markers do, rather
  // than have the city's picture drawn anew in one of the window's frames. A city never drawn is drawn.
  if (!UIPanel::IsCovering() || !viewport_.HasPresented()) viewport_.Present();
  // The markers' picture is moved with the scene's.
  const world::Vec2 origin = viewport_.DrawnView().ToScreen({});
  markers_.SetOffset({origin.x, origin.y});
}

void CityView::BuildLandscape(world::Object& city) {
  // Some way under the nearest view across, so that the pieces it shows hold little more than it does.
  constexpr float kPieceSide = 16;
  for (const world::Prefab::Shape& shape : art::CityLandscape()) {
    for (auto& piece : world::BuildMeshInPieces(shape, kPieceSide))
      city.AddChild("Landscape", std::move(piece));
  }
}

void CityView::BuildPlots(world::Object& city) {
  world::Object& root = city.AddChild("Map3d");
  auto& map = root.Add<MapMgr3D>(this, viewport_);
  map.cmove = &camera_.Move();
  for (int plot = 0; plot < kPlots; ++plot)
    AddLand(root, map, Format("land_{0}", plot), BlocksOf(plot).at(0));
}

void CityView::BuildFixedBlocks(world::Object& city) {
  const auto model = [](world::Prefab::Shape shape) {
    return world::BuildMesh(art::OnStreet(std::move(shape)));
  };
  AddLand(city, *this, std::string(ButtonAlphaUnit::kExchange), BlocksOf(X).at(0))
      .AddChild("Model", model(art::Exchange));
  AddLand(city, *this, std::string(ButtonAlphaUnit::kWarehouse), BlocksOf(W).at(0))
      .AddChild("Model", model(art::Warehouse));
  for (const auto& [kind, mesh] : {std::pair{P, model(art::PondPark)}, {F, model(art::FountainSquare)}}) {
    for (const world::Vec3 centre : BlocksOf(kind)) city.AddChild("Park", mesh).SetPosition(centre);
  }
}

void CityView::ParkVans(world::Object& city) {
  const auto van = world::BuildMesh(art::DeliveryVan);
  for (const world::Vec3 place : art::kVanStands) {
    world::Object& car = city.AddChild("Van", van);
    car.SetPosition(BlocksOf(W).at(0) + place);
    car.SetActive(false);
    vans_.cars.push_back(&car);
  }
}

/// A land's own mesh is its outline, which is also where the pointer finds it while nothing stands there.
world::Object& CityView::AddLand(world::Object& under, Node& parent, std::string name, world::Vec3 position) {
  static const auto kOutline = world::BuildMesh(art::PlotOutline);
  world::Object& land = under.AddChild(std::move(name), kOutline);
  land.SetPosition(position);
  land.SetMaterial({std::string(world::Material::kHidden)});
  land.pickable = true;
  land.Add<OutlineEffect>(world::Material{});
  lands_.push_back(&land.Add<MapLand3D>(&parent, MapMarkers{viewport_, overlays_, arrows_}));
  return land;
}

world::Object* CityView::LandCovering(world::Vec2 canvas) const {
  const auto land = std::ranges::find_if(lands_, [&](const MapLand3D* each) { return each->Covers(canvas); });
  return land == lands_.end() ? nullptr : &(*land)->GameObject();
}

}  // namespace game
