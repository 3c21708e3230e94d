#pragma once

#include "city/view/map/MapMarkers.h"
#include "engine/controls/Button.h"

namespace game {

class BuildItemByMap;
class LandmarkSign;
class PlotArrow;

/// A plot of the map with its overlay and its guide arrow, or one of the two fixed buildings.
class MapLand3D : public BaseMono, public world::Component {
 public:
  /// What lies on the plot itself. A building's model brings its own ground.
  enum class Ground { None, Paved, Empty, Locked };

  MapLand3D(world::Object& plot, Node* parent, const MapMarkers& markers);

  void InitMapUnit(int plotIdx, bool on3dMap);
  /// Redraws the overlay with the building that stands here.
  void ReLoad();
  void ShowGround(Ground ground);

  /// Shows the arrow until the next tap on the plot, which `callback` hears of with the plot's number.
  void ShowJT(Action<int> callback);
  bool IsShowJT();
  void HideJT();
  void OnClickSelf();

  /// Whether its overlay or sign is at a point of the canvas, which then counts as part of the plot.
  bool Covers(world::Vec2 canvas) const;

  void OnPointerDown(const world::Pointer& at) override { pressedAt_ = at.pixels; }
  void OnPointerClick(const world::Pointer& at) override;

  /// False when the pointer has moved so far between press and release that it dragged the map.
  static bool IsTap(world::Vec2 pressed, world::Vec2 released);

  int idx = 0;
  bool is3d = false;
  Weak<BuildItemByMap> unit;
  Action<> OnClick;
  Weak<PlotArrow> 箭头;
  Action<int> act_callback;

 protected:
  void Start() override;
  void Update(float seconds) override;

 private:
  void CheckArrow();

  MapMarkers markers_;
  world::Object& ground_;
  ui::Button button_{this, "button"};
  Weak<LandmarkSign> sign_;
  world::Vec2 pressedAt_;
};

}  // namespace game
