#pragma once

#include <optional>

#include "city/view/map/BaseBuildObjAct.h"
#include "city/view/map/MapLand3D.h"
#include "engine/controls/Group.h"
#include "engine/controls/Image.h"
#include "engine/controls/Text.h"

namespace game {

/// A plot's overlay: it shows what stands there and what that is doing, and decides what a tap opens.
class BuildItemByMap : public MapMarker {
 public:
  BuildItemByMap(Node* parent, std::string name);
  ~BuildItemByMap() override;

  /// Redraws plot `plotIdx` with its building, which may be null. `plot` is null on the flat map.
  void InitShow(const Ref<Building>& b, int plotIdx, MapLand3D* plot);

  /// A tap on the plot.
  void OnClick();
  /// A tap on a plot without a building.
  void OpenLandMgr();
  /// A tap on the collect icon.
  void OnCheckAct();
  void OnCpyModeify();

  bool Covers(world::Vec2 canvas) const;
  /// A tap on the overlay's own plates.
  void OnPointerClick() const;

  int idx = -2;
  Weak<MapLand3D> land;
  ui::Button* btn = nullptr;
  world::Object* obj3d = nullptr;
  BaseBuildObjAct* bboa = nullptr;

  ui::Group Null{this, "Null"};
  ui::Text idx_text{&Null, "idx_text"};
  ui::Group 建筑模版{this, "建筑模版"};
  ui::Image _img{&建筑模版, "_img"};
  ui::Group namePlate{&建筑模版, "namePlate"};
  ui::Image _goods_img{&namePlate, "_goods_img"};
  ui::Text _name{&namePlate, "_name"};
  ui::Text lv{&namePlate, "lv"};
  ui::Group timePlate{&建筑模版, "timePlate"};
  ui::Text _action{&timePlate, "_action"};
  ui::Text _time{&timePlate, "_time"};
  /// The time bar's width.
  ui::Value _value{&timePlate, "_value"};
  ui::Group 警告_缺店长_无生产{&建筑模版, "警告_缺店长_无生产"};
  ui::Button collect{&建筑模版, "collect"};
  ui::Image _act_img{&建筑模版, "_act_img"};

 protected:
  void Awake() override;
  void Update(float seconds) override;

 private:
  void Redraw();
  void WireTaps();
  void ShowVacant();
  void ShowBuilding(const Ref<Building>& b);
  void ShowWarning(Building& b, bool plotIsOpen);
  void ShowModel(const Ref<Building>& b);
  void RemoveModel();
  void ShowGround(MapLand3D::Ground ground);
  void ShowAction(const Building& b);
  /// The second of the game's clock that the marker shows, taken at its own redraws.
  int ShownSecond();
  void ShowCollectIcon(Building& b, bool plotIsOpen);
  void OpenPlotWindow(std::string_view logPrefix);

  /// Covers the plot on the flat map, unless the overlay's parent is a button itself.
  ui::Button flatPlot_{this, "flatPlot"};
  /// The type that `obj3d` is a model of.
  int modelBid_ = 0;
  /// Whether a window stood over the city in the last frame.
  bool covered_ = false;
  /// Taken every half second, and when a window over the city closes. A refresh for new records in between
  /// shows the time of the countdowns beside it: it changes nothing on the map, and so draws nothing anew,
  /// unless a record did change, and under a window the countdowns still wait.
  std::optional<int> shownSecond_;
};

}  // namespace game
