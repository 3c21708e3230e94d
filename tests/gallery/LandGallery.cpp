#include "account/model/Company.h"
#include "city/model/LandCfg.h"
#include "city/view/land/BuildLandPanel.h"
#include "gallery/Gallery.h"
#include "support/Caches.h"

namespace game::test {
namespace {

void OpenPlot(UiDriver& driver, int plot) {
  UIPanel::Open<BuildLandPanel>().InitShow(plot).Page(0);
  driver.Settle();
}

// The established company has bought nine gold plots and eight cash plots, and leases 40 to 42.

// Behind the box that names the level at which it opens.
GALLERY(LevelPlot, Established) {
  OpenPlot(driver, 12);
  driver.TapText("确定");
  driver.Settle();
}

GALLERY(GoldPlotForSale, Established) { OpenPlot(driver, 20); }

GALLERY(CashPlotForSale, Established) { OpenPlot(driver, 30); }

GALLERY(OwnLease, Established) { OpenPlot(driver, 40); }

GALLERY(GoldPlotsSoldOut, Established) {
  wire::Company company = *Company::Self();
  company.LandGold = LandCfg::GoldLandLen;
  Feed(company);
  OpenPlot(driver, 20);
}

}  // namespace
}  // namespace game::test
