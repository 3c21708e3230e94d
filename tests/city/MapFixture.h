/*
 * Gives the map tests a loaded main scene over a few records, with shortcuts to its plots,
 * overlays and camera. The records are fed before the scene loads; afterwards Put changes
 * buildings by delivering a message, as a server would.
 */
#pragma once

#include "account/model/Company.h"
#include "city/model/Building.h"
#include "city/view/map/BuildItemByMap.h"
#include "city/view/map/CityView.h"
#include "engine/Scenes.h"
#include "shell/GT.h"
#include "support/Caches.h"
#include "support/MapDriver.h"
#include "support/UiTest.h"

namespace game::test {

/// The main scene over a small world, with no server. Plots 0 to 3 are open, and the company has no
/// buildings.
class MapFixture : public Driving<UiDriver> {
 protected:
  static constexpr int kFarm = 39;
  static constexpr int kOilRig = 13;
  static constexpr int kSalesOffice = 26;
  static constexpr int kPictureOnly = 99;
  static constexpr int kApple = 2;

  MapFixture() {
    Company::Cid = 1;
    Feed(wire::Company{.Id = 1, .Lv = 1}, wire::GoodsConfig{.Id = kApple, .Img = "apple"});
    // The last type names a model that cannot be found, so its building appears as a flat picture.
    for (const auto& [id, mod, name, model] : {std::tuple{kFarm, 0, "农场", "plantation"},
                                               {kOilRig, 3, "油井", "oil-rig"},
                                               {kSalesOffice, 4, "销售大楼", "sales-office"},
                                               {kPictureOnly, 0, "别馆", "no-such-model"}}) {
      wire::BuildConfig type{.Id = id};
      std::tie(type.Mod, type.Name, type.Img, type.ImgObj) = std::tuple{mod, name, "mine", model};
      Feed(type);
    }
    // Plot 4 needs level 2 and plot 5 level 3, so both are locked for this company of level 1.
    for (int plot = 0; plot < CityView::kPlots; ++plot)
      Feed(wire::LandCfg{.Id = plot, .Lv = std::max(1, plot - 2)});
    ui::Scenes::Load("MainScene");
    Settle();
  }

  /// A building as a reply would bring it; `change` sets what the test is about.
  static Ref<Building> Put(int plot, int type, const std::function<void(wire::Building&)>& change = {}) {
    // The id follows from the plot, so a second Put on the same plot renews its building instead
    // of adding one, even when `change` moves it elsewhere.
    wire::Building building{.Id = plot + 1};
    std::tie(building.Cid, building.X, building.Bid, building.Lv) = std::tuple{1, plot, type, 1};
    // Runs last, so that it can override the fields set above.
    if (change) change(building);
    Deliver(MsgWith(Cmd::BuildingModify, building));
    return Building::Get(building.Id);
  }

  static MapLand3D& Land(int plot) { return *Weak(MapMgr3D::GetLandByIdx(plot)); }
  static BuildItemByMap& Overlay(int plot) { return *Land(plot).unit; }
  static CamMove& Camera() { return *MapMgr3D::mmgr->cmove; }
};

}  // namespace game::test
