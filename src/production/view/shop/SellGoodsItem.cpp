/*
 * Works out the units sold from the elapsed game time at each draw, so no running count can drift.
 */
#include "production/view/shop/SellGoodsItem.h"

#include "base/Checked.h"
#include "production/model/GoodsConfig.h"
#include "shell/GT.h"

namespace game {

void SellGoodsItem::_init_show(float unitSeconds, double since, const Ref<GoodsConfig>& goods) {
  speed = unitSeconds;
  checktime = since;
  cfg = goods;
  名称.Set(cfg->Name);
  image.Set(cfg->Sprite());
  Draw();
}

void SellGoodsItem::Draw() {
  // With speed 4 and 10 seconds elapsed, sold is 2.5 and the bar is half full.
  const double sold = speed > 0 ? std::max(GT::FractionalSeconds() - checktime, 0.0) / speed : 0;
  speed_value.SetFill(sold - std::floor(sold));
  num = SaturateToInt(sold);
  数量.Set(GT::FNum(num, 0));
}

}  // namespace game
