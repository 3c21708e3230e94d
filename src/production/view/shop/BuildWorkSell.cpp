/*
 * Shows an open shop and lets the player stop the sale. OnShow reads a refreshed building and
 * fills one card for each goods that is on offer and fits the shop's type.
 */
#include "production/view/shop/BuildWorkSell.h"

#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "production/model/GoodsConfig.h"
#include "production/model/GoodsSellCfg.h"
#include "shell/GT.h"

namespace game {

void BuildWorkSell::Awake() {
  停止零售.OnClick({kStatic, [] { CurrentBuild()->SendTaskDel(); }});
}

void BuildWorkSell::OnShow() {
  const auto b = CurrentBuild()->Refresh();
  if (b->BAct() == BAct::SellNew) VPBar._InitShowTime(b->Starttime, b->Overtime);
  店铺名气.Set(GT::FNum(b->Score, 2));
  零售加速.Set("+" + GT::FPer(GoodsSellCfg::_销量加成(b), 2));

  auto offered = b->GoodsOnOffer();
  // This must come before the count below, or goods that the shop cannot sell would slow the
  // others down.
  std::erase_if(offered, [type = b->Config()](int gid) { return !type->CheckGoodsIn(gid); });
  // The goods take turns, so each sells that many times more slowly.
  const auto turns = static_cast<float>(offered.size());
  Items.Fill(offered, [&](SellGoodsItem& card, int gid) {
    // With 3 goods on offer, one that takes 10 seconds by itself shows 30.
    card._init_show(GoodsSellCfg::Get(gid)->Sell1NeedTime(b) * turns, b->Checktime, GoodsConfig::Get(gid));
  });
}

}  // namespace game
