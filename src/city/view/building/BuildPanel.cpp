#include "city/view/building/BuildPanel.h"

#include "account/model/Company.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "city/view/land/BuildLandPanel.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"

namespace game {

void BuildPanel::Awake() {
  // The staff page is still to come.
  SetTabs({{"概况", &概况}, {"详情", &详情}, {"员工", nullptr}, {"记录", &记录}});
}

void BuildPanel::OnEnable() {
  Building::DMgr.AddListener(DCmd::DataDel, {this, &BuildPanel::OnDeleted});
  Building::DMgr.AddListener(DCmd::DataLoad, {this, &BuildPanel::OnRefresh});
  for (const Cmd cmd : {Cmd::BuildingAdd, Cmd::BuildTaskDel})
    GM::AddListener(cmd, Action<>{this, &BuildPanel::OnRefresh});
}

BuildPanel* BuildPanel::InitShow(const Ref<Building>& b, std::optional<int> page) {
  if (b->X < 0) {
    ClosePanel();
    return nullptr;
  }
  if (!LandCfg::CheckIsOpen(b->X, Company::Self())) {
    // After a lease has run out, for example: the plot may be leased again.
    ClosePanel();
    UIPanel::Open<BuildLandPanel>().InitShow(b->X).Page(0);
    return nullptr;
  }
  Guide::AddTarget(GuideID::建筑_详情, &Tab(1));
  if (!b->Warning.empty() && GT::Seconds() - lasttime > kWarningSeconds) {
    lasttime = GT::Seconds();
    GM::ShowMsgInfo(b->Warning);
  }

  标题.Set(b->NameLv());
  PanelElement::SetCurrentBuild(b);
  PanelElement::CurrentPanel = this;
  Page(page.value_or(PageIdx));
  return this;
}

void BuildPanel::OnRefresh() {
  const Ref<Building> shown = PanelElement::CurrentBuild();
  if (!shown) return;
  // Every reply that carries the building replaces the cached object; a deleted one closes the window.
  const Ref<Building> newer = shown->Refresh();
  if (newer && newer != shown) InitShow(newer);
}

void BuildPanel::OnDeleted() {
  ClosePanel();
  GM::ShowMsgInfo("拆除成功");
}

}  // namespace game
