/*
 * Gallery entries for starting, upgrading and moving buildings. Unlike entries that only open a
 * window, these first act on the local server through Building's Send methods, and call Sync()
 * before relying on the outcome. OpenDialog() sets automatic buying and then opens the upgrade
 * window for a building that may be new or already standing.
 */
#include "account/model/Company.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/construction/BuildMovePanel.h"
#include "city/view/construction/BuildNewPanel.h"
#include "city/view/construction/BuildUpPanel.h"
#include "gallery/Gallery.h"
#include "shell/GM.h"
#include "support/Journey.h"

namespace game::test {
namespace {

constexpr int kFarm = 39;
constexpr int kEmptyPlot = 3;

// The settings with a server supply a Journey. With the Blank setting the driver is a plain
// UiDriver and this cast throws std::bad_cast.
Journey& Server(UiDriver& driver) { return dynamic_cast<Journey&>(driver); }

/// Buys what one level of a farm takes, by starting one on the plot with automatic buying and cancelling it.
void StockAFarmsMaterials(UiDriver& driver, int plot) {
  Building::New({.Cid = Company::Cid, .X = plot, .Bid = kFarm})->SendUpOrNew(true);
  // The building must be on its plot before the next line looks it up and cancels it.
  Server(driver).Sync();
  Building::GetBuildingByX(plot)->SendTaskDel();
  Server(driver).Sync();
}

// Only a local record: nothing is sent, so the plot stays empty while the dialog shows the farm.
Ref<Building> NewFarm() { return Building::New({.Cid = Company::Cid, .X = kEmptyPlot, .Bid = kFarm}); }

Ref<Building> IdleBuilding() {
  return Building::Find([](const Building& b) { return b.Cid == Company::Cid && b.BAct() == BAct::None; });
}

void OpenDialog(const Ref<Building>& building, bool autoBuy) {
  // Set before the window opens, so that it shows the right state from the start.
  GM::SetAutoBuy(0, 0, autoBuy);
  UIPanel::Open<BuildUpPanel>().InitShow(building);
}

GALLERY(NewBuildingDialog, NewCompany) {
  StockAFarmsMaterials(driver, 1);
  OpenDialog(NewFarm(), false);
}

GALLERY(NewBuildingLackingMaterials, NewCompany) { OpenDialog(NewFarm(), false); }

GALLERY(NewBuildingBoughtAutomatically, NewCompany) { OpenDialog(NewFarm(), true); }

GALLERY(UpgradeDialog, NewCompany) {
  Building::New({.Cid = Company::Cid, .X = 0, .Bid = kFarm})->SendUpOrNew(true);
  Server(driver).Sync();
  // Finishes the farm at once, so that IdleBuilding() has one to find. The Sync() calls in the
  // next step also cover this request.
  Building::GetBuildingByX(0)->SendQuickly();
  StockAFarmsMaterials(driver, 1);
  OpenDialog(IdleBuilding(), false);
}

GALLERY(UpgradeLackingMaterials, Established) {
  OpenDialog(Building::Find([](const Building& b) { return b.Cid == Company::Cid && b.Lv >= 10; }), false);
}

GALLERY(ConstructionPage, NewCompany) {
  // Not hurried along as in the upgrade entry, so the farm is still being built when its window
  // opens.
  Building::New({.Cid = Company::Cid, .X = 0, .Bid = kFarm})->SendUpOrNew(true);
  Server(driver).Sync();
  UIPanel::Open<BuildPanel>().InitShow(Building::GetBuildingByX(0), 0);
}

GALLERY(NewBuildingCatalogue, NewCompany) {
  auto& catalogue = UIPanel::Open<BuildNewPanel>();
  catalogue.InitShow(kEmptyPlot);
  driver.Tap(catalogue.分组1);
}

GALLERY(NewBuildingCatalogueOthers, NewCompany) {
  auto& catalogue = UIPanel::Open<BuildNewPanel>();
  catalogue.InitShow(kEmptyPlot);
  driver.Tap(catalogue.分组4);
}

GALLERY(MoveWindow, Established) {
  int stored = 0;
  for (const Ref<Building>& b : Building::ListByCid(Company::Cid)) {
    // `stored` goes up only for idle buildings, as && stops at a busy one. The first two idle ones
    // see 0 and 1 and are put in storage; the third sees 2 and stays.
    if (b->BAct() == BAct::None && stored++ < 2) b->SendMove(Building::kStored);
    Server(driver).Sync();
  }
  UIPanel::Open<BuildMovePanel>().InitShow(kEmptyPlot);
}

}  // namespace
}  // namespace game::test
