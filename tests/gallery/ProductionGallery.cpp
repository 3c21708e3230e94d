#include "city/model/Building.h"
#include "gallery/Gallery.h"
#include "production/model/GoodsConfig.h"
#include "production/view/make/BuildMakeSetPanel.h"

namespace game::test {
namespace {

constexpr int kFarm = 39;
constexpr int kApple = 2;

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

}  // namespace
}  // namespace game::test
