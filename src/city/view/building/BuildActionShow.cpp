/*
 * Picks the status page that fits the building's act, then corrects the choice for centres and
 * apartment buildings. The corrections must follow the loop, which would otherwise hide their
 * pages again.
 */
#include "city/view/building/BuildActionShow.h"

#include "city/model/BuildConfig.h"
#include "city/model/Building.h"

namespace game {

void BuildActionShow::OnShow() {
  const Ref<Building> shown = CurrentBuild();
  const Ref<Building> b = shown ? shown->Refresh() : nullptr;
  if (!b) return;

  for (std::size_t act = 0; act < 建筑状态.size(); ++act) {
    // Null entries are skipped, so an act without a page leaves all the others hidden.
    if (PanelElement* page = 建筑状态.at(act)) page->SetShow(static_cast<int>(act) == b->Act);
  }
  const BuildMod mod = b->Config()->BMod();
  // The centres are the kinds above 10.
  if (b->BAct() == BAct::Build || static_cast<int>(mod) <= 10) {
    增益建筑.Hide();
  } else {
    增益建筑.SetShow(true);
    空闲.Hide();
  }
  // Idle apartments keep their own page, since letting is started there.
  if (mod == BuildMod::公寓 && b->BAct() == BAct::None) {
    公寓建筑.SetShow(true);
    空闲.Hide();
  }
}

}  // namespace game
