#include <ranges>

#include "base/Failure.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "gallery/Gallery.h"
#include "production/model/GoodsConfig.h"
#include "production/view/make/BuildMakeSetPanel.h"

namespace game::test {
namespace {

constexpr int kFarm = 39;
constexpr int kApple = 2;

// The established company's shops, by their plots.
constexpr int kGrocery = 1;
constexpr int kIdleShop = 17;
constexpr int kDetails = 1;

Ref<Building> BuildingOf(int type) {
  return Building::Find([type](const Building& building) { return building.Bid == type; });
}

void Order(UiDriver& driver, int stars) {
  auto& dialog = UIPanel::Open<BuildMakeSetPanel>();
  dialog.InitShow(GoodsConfig::Get(kApple), BuildingOf(kFarm));
  driver.Settle();
  driver.Tap(dialog._数量输入框.半小时);
  dialog._五星控制器.OnClickStar(stars);
}

GALLERY(ProductionOrder, Established) { Order(driver, 1); }

GALLERY(ProductionOrderLackingMaterials, Established) { Order(driver, 5); }

SellNewPage& ShopDetails(UiDriver& driver, int plot) {
  // Over spoilt caches the shop's plot may have closed, and the window with it.
  BuildPanel* window = UIPanel::Open<BuildPanel>().InitShow(Building::GetBuildingByX(plot), kDetails);
  if (!window) throw Failure("the plot of the shop has closed");
  driver.Settle();
  return window->详情.零售详情;
}

/// Two goods chosen for a shop that is closed.
GALLERY(ShopChoosingGoods, Established) {
  SellNewPage& page = ShopDetails(driver, kIdleShop);
  for (FoodItem* card : page.items.Rows() | std::views::take(2)) driver.Tap(card->选中物品);
}

/// A day's sales, for which the stock does not last.
GALLERY(ShopForecastOfADay, Established) { driver.Tap(ShopDetails(driver, kGrocery).一天); }

}  // namespace
}  // namespace game::test
