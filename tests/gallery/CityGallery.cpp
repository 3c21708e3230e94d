/*
 * Gallery entries for the building window, opened on the established company's buildings. Show()
 * finds the building by its plot, opens the window, turns to the page and lets the interface
 * settle. An entry is therefore mostly a plot and a page; the one state that the setting does not
 * offer is made by feeding a changed building into the caches first.
 */
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "gallery/Gallery.h"
#include "shell/GT.h"
#include "support/Caches.h"

namespace game::test {
namespace {

// The established company's plots, by what stands on them.
constexpr int kOrchard = 0;
// These plot numbers must agree with how the established company is set up. If a building there
// moves or changes its state, the entry still opens but pictures something else.
constexpr int kGrocery = 1;
constexpr int kLetApartments = 2;
constexpr int kRestaurant = 9;
constexpr int kFarmBeingUpgraded = 10;
constexpr int kIdleShop = 17;
constexpr int kIdleMine = 19;
constexpr int kSalesOffice = 20;
constexpr int kPortOffice = 21;
constexpr int kManagementCentre = 25;
constexpr int kIdleSalesCentre = 28;
constexpr int kStorageCentre = 29;
constexpr int kIdleApartments = 31;
constexpr int kNewPlant = 32;
constexpr int kLeasedMine = 40;

// Page numbers as BuildPanel::Page() takes them.
constexpr int kOverview = 0;
constexpr int kDetails = 1;
constexpr int kMoneyLog = 3;

void Show(UiDriver& driver, int plot, int page = kOverview) {
  // Over spoilt caches a building's plot may have closed, and the plot window stands in for the building's.
  if (BuildPanel* window = UIPanel::Open<BuildPanel>().InitShow(Building::GetBuildingByX(plot)))
    window->Page(page);
  // Runs in either case, so the plot window is settled for its picture too.
  driver.Settle();
}

GALLERY(BuildingMaking, Established) { Show(driver, kOrchard); }
GALLERY(BuildingMakingDetails, Established) { Show(driver, kOrchard, kDetails); }
GALLERY(BuildingMoneyLog, Established) { Show(driver, kOrchard, kMoneyLog); }
GALLERY(BuildingUpgrading, Established) { Show(driver, kFarmBeingUpgraded); }
GALLERY(BuildingUnderConstruction, Established) { Show(driver, kNewPlant); }

GALLERY(ShopSelling, Established) { Show(driver, kGrocery); }
GALLERY(ShopSellingDetails, Established) { Show(driver, kGrocery, kDetails); }
GALLERY(ShopIdle, Established) { Show(driver, kIdleShop); }

/// A sale of one goods, which only the server starts.
GALLERY(ShopSellingOneGoods, Established) {
  // A copy, so the cached building stays as it is until the changed one is fed back as a whole.
  wire::Building shop = *Building::GetBuildingByX(kIdleShop);
  // Values are matched to fields by position, so both lists must keep the same order: Allnum gets
  // 400 and Overnum 150.
  std::tie(shop.Act, shop.Gid, shop.Price, shop.Allnum, shop.Overnum) = std::tuple{2, 72, 1200.0F, 400, 150};
  // Puts the present between start and end: 3600 seconds gone and 7200 to come, a third of the
  // 10800 in all.
  std::tie(shop.Starttime, shop.Checktime, shop.Overtime) =
      std::tuple{GT::Seconds() - 3600, GT::Seconds() - 600, GT::Seconds() + 7200};
  Feed(shop);
  Show(driver, kIdleShop);
}

GALLERY(BuildingOnALease, Established) { Show(driver, kLeasedMine); }

GALLERY(MineIdle, Established) { Show(driver, kIdleMine); }
GALLERY(MineIdleDetails, Established) { Show(driver, kIdleMine, kDetails); }

GALLERY(ApartmentsLetting, Established) { Show(driver, kLetApartments); }
GALLERY(ApartmentsIdle, Established) { Show(driver, kIdleApartments); }

GALLERY(Restaurant, Established) { Show(driver, kRestaurant); }
GALLERY(RestaurantDetails, Established) { Show(driver, kRestaurant, kDetails); }

GALLERY(CentrePaid, Established) { Show(driver, kManagementCentre); }
GALLERY(CentreRunOut, Established) { Show(driver, kIdleSalesCentre); }
GALLERY(StorageCentre, Established) { Show(driver, kStorageCentre); }

GALLERY(SalesOfficeSearching, Established) { Show(driver, kSalesOffice); }
GALLERY(PortOfficeWorking, Established) { Show(driver, kPortOffice); }

}  // namespace
}  // namespace game::test
