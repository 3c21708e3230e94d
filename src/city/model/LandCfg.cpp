/*
 * Decides whether a company may use a plot: a running lease opens it at once, otherwise the index
 * selects the level, gold or cash rule.
 */
#include "city/model/LandCfg.h"

#include "account/model/Company.h"
#include "city/model/BuildLand.h"
#include "shell/GT.h"

namespace game {

bool LandCfg::CheckIsOpen(int idx, const Ref<Company>& cpy) {
  const Ref<LandCfg> plot = Get(idx);
  if (!cpy || !plot) return false;
  if (const Ref<BuildLand> lease = BuildLand::GetByX(idx); lease && lease->Htime > GT::Seconds()) return true;
  if (idx < GoldLandIdx) return cpy->Lv >= plot->Lv;
  // With LandGold 3, plots 14 to 16 are open and 17 is not.
  if (idx < MoneyLandIdx) return idx - GoldLandIdx < cpy->LandGold;
  return idx - MoneyLandIdx < cpy->LandMoney;
}

}  // namespace game
