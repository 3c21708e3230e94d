/*
 * Fills one catalogue card from a building type and answers a tap on it with either a locked
 * notice or the construction dialog. InitShow stores the type and the plot that ClickLand reads
 * later, so it has to run before the card can be tapped.
 */
#include "city/view/construction/BuildNewItem.h"

#include "account/model/Company.h"
#include "base/Format.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "city/view/construction/BuildUpPanel.h"
#include "production/model/GoodsConfig.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {

void BuildNewItem::Awake() {
  button.OnClick({this, &BuildNewItem::ClickLand});
  // The building sheet that it opens is not there yet.
  _问号按钮.SetInteractable(false);
}

bool BuildNewItem::InitShow(const Ref<BuildConfig>& config, int plot) {
  bCfg = config;
  x = plot;
  _Image.Set(bCfg->Sprite());
  GT::ResetSprite(_Image);
  _BuildName.Set(bCfg->Name);
  _Money.Set(FormatCurrency(bCfg->Money, 0));

  const BuildConfig::Materials materials = bCfg->GetRes(1);
  // The card has four slots. With two materials, slots 2 and 3 are hidden, which also clears what
  // an earlier fill left there; a fifth material would not appear.
  for (size_t i = 0; i < _NeedNums.size(); ++i) {
    const bool shown = i < materials.ids.size();
    _NeedImgs[i]->SetActive(shown);
    _NeedNums[i]->SetActive(shown);
    if (!shown) continue;
    _NeedImgs[i]->Set(GoodsConfig::LoadSprite(materials.ids[i]));
    _NeedNums[i]->Set("x" + FormatNumber(materials.counts[i], 0));
  }
  LockObj.SetActive(Company::Self()->Lv < bCfg->NeedLv);
  解锁等级.Set(Format("Lv{0}", bCfg->NeedLv));
  return true;
}

void BuildNewItem::ClickLand() {
  // The level is compared again at the tap instead of relying on LockObj, so a level gained since
  // the card was drawn already counts.
  if (Company::Self()->Lv < bCfg->NeedLv) {
    GM::ShowMsgBox(Format("暂时无法建造\n你将在Lv{0}时解锁", bCfg->NeedLv));
    return;
  }
  // Level 0 is what makes BuildUpPanel show a new building rather than an upgrade.
  const Ref<Building> building = Building::New({.Cid = Company::Cid, .X = x, .Bid = bCfg->Id, .Lv = 0});
  UIPanel::Open<BuildUpPanel>().InitShow(building);
}

}  // namespace game
