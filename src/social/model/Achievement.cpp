/*
 * Requests the achievement records and lays their columns out in AchType order, by which GetValue
 * and GetLv index them.
 */
#include "social/model/Achievement.h"

#include "social/model/AchievementCfg.h"

namespace game {

void Achievement::LoadData(const ReplyHandler& act) {
  // The levels are requested first and without a handler; act goes with the records' request
  // alone.
  if (AchievementCfg::GetAll().empty()) AchievementCfg::SendLoadAll();
  SendLoadAll(act);
}

Achievement::ByType Achievement::Values() const {
  return {MoneySell, MarketBuy, MarketSell, WorkerNum, StudyMax, BuildMax, ResourceNum, SaleNum};
}

Achievement::ByType Achievement::Lvs() const {
  return {MoneySellLv, MarketBuyLv, MarketSellLv,  WorkerNumLv,
          StudyMaxLv,  BuildMaxLv,  ResourceNumLv, SaleNumLv};
}

}  // namespace game
