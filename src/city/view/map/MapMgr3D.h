#pragma once

#include <map>

#include "city/view/map/CamMove.h"
#include "city/view/map/MapLand3D.h"

namespace game {

/// The root of the city's plots: it registers them, redraws them when data arrives, and passes taps to them.
class MapMgr3D : public BaseMono, public world::Component {
 public:
  /// The map on show.
  static inline Weak<MapMgr3D> mmgr;

  /// Moves the camera to one of CamMove's presets.
  static void ReLocation(int preset);
  /// Null without a map, or for a plot that it does not have.
  static MapLand3D* GetLandByIdx(int plot);
  /// Hides all arrows when there are several, or when the beginner tasks are over; tells whether it did.
  static bool CheckAndCloseJT();

  MapMgr3D(world::Object& root, Node* parent, world::Viewport& viewport);

  /// Registers the plots once, and redraws them.
  void InitMaps();
  /// Names the plot objects in the order of the tree, unless they are registered already.
  void SetLands();
  void reLocation(int preset);

  void OnPointerDown(const world::Pointer& at) override { position = at.pixels; }
  void OnPointerClick(const world::Pointer& at) override;

  /// Of the last press, in pixels.
  world::Vec2 position;
  CamMove* cmove = nullptr;
  std::map<int, MapLand3D*> Baus;
  int idx = 0;

 protected:
  void Awake() override { mmgr = this; }
  void OnEnable() override;

 private:
  std::vector<MapLand3D*> Lands() const;
  void Register(MapLand3D& land);
  int PlotAt(const world::Pointer& at) const;

  world::Viewport& viewport_;
};

}  // namespace game
