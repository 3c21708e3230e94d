#pragma once

#include "city/view/map/CarsNumUint.h"
#include "city/view/map/CityCamera.h"
#include "city/view/map/MapMgr3D.h"
#include "engine/controls/Group.h"

namespace game {

/// The city of the main scene: the island, its plots and fixed buildings, the camera, and the markers above.
class CityView : public ui::View {
 public:
  static constexpr int kPlots = 56;

  CityView(Node* parent, std::string name);

  world::Viewport& Viewport() { return viewport_; }

 protected:
  void Update(float seconds) override;

 private:
  void BuildLandscape(world::Object& city);
  void BuildPlots(world::Object& city);
  void BuildFixedBlocks(world::Object& city);
  void ParkVans(world::Object& city);
  world::Object& AddLand(world::Object& under, Node& parent, std::string name, world::Vec3 position);
  world::Object* LandCovering(world::Vec2 canvas) const;

  world::Viewport viewport_{this, "viewport"};
  CityCamera camera_{viewport_};
  CarsNumUint vans_{this, "vans"};
  /// Stays over the world's origin as the scene is drawn, and is moved with the scene's picture.
  ui::Group markers_{this, "markers"};
  ui::Layer overlays_{&markers_, "overlays"};
  ui::Layer arrows_{&markers_, "arrows"};
  std::vector<MapLand3D*> lands_;
};

}  // namespace game
