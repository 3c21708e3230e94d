#include "city/view/building/BuildXQing.h"

#include "city/model/BuildConfig.h"
#include "city/model/Building.h"

namespace game {
namespace {

enum Details { kShop, kSalesOffice, kProduction, kSupply, kPort, kNone };

Details DetailsOf(BuildMod mod) {
  switch (mod) {
    case BuildMod::零售:
      return kShop;
    case BuildMod::销售大楼:
      return kSalesOffice;
    case BuildMod::生产:
    case BuildMod::科研:
    case BuildMod::矿物:
      return kProduction;
    case BuildMod::仓储中心:
      return kSupply;
    case BuildMod::港口办公室:
      return kPort;
    default:
      return kNone;
  }
}

}  // namespace

void BuildXQing::InitGroup() {
  if (详情组.front()) return;
  详情组 = {&零售详情, nullptr, &生产详情, nullptr, nullptr};
}

void BuildXQing::OnShow() {
  InitGroup();
  const Ref<Building> shown = CurrentBuild();
  const Ref<Building> b = shown ? shown->Refresh() : nullptr;
  const Details details = b ? DetailsOf(b->Config()->BMod()) : kNone;
  PanelElement* wanted = details == kNone ? nullptr : 详情组.at(details);
  // The page that stays is not hidden on the way: showing a page again lays out all of it anew.
  for (PanelElement* page : 详情组) {
    if (page && page != wanted) page->Hide();
  }
  if (wanted) wanted->SetShow(true);
  无详情.Set(wanted == nullptr ? 1 : 0);
}

}  // namespace game
