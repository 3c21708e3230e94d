/*
 * Compares the needed amount of one material with the stock, shows both and returns the price of
 * what lacks.
 */
#include "city/view/construction/BuildNeedItem.h"

#include <algorithm>

#include "base/Format.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "shell/ColorUtils.h"

namespace game {

float BuildNeedItem::InitShow(int gid, int num, const Action<int, std::int64_t>& act, bool IsAutoBuy,
                              double& cost) {
  const Ref<GoodsConfig> goods = GoodsConfig::Get(gid);
  _image.Set(goods->Sprite());
  texts[0]->Set(Format("{0}x{1}", goods->Name, num));

  const std::int64_t have = Goods::GetInventoryQuantity(gid, 0);
  cost = have > 0 ? Goods::GetCostInventory(gid, have) : 0;

  // Automatic buying suppresses the red colour and the callback, but the shortage is still shown
  // and priced.
  const bool isLacking = have < num && !IsAutoBuy;
  const Color colour = ColorUtils::GetTextColorByLevel(isLacking ? TextColor::红色 : TextColor::浅白);
  for (ui::Text* text : texts) text->SetColor(colour);
  if (isLacking && act) act(gid, num - have);

  // Never below zero: needing 100 with 30 in stock lacks 70, which at a price of 2 returns 140,
  // while a stock of 130 returns 0.
  const std::int64_t shortage = std::max<std::int64_t>(num - have, 0);
  texts[1]->Set(std::to_string(have));
  texts[2]->Set(Format("{0}@{1}", shortage, goods->Price));
  return goods->Price * static_cast<float>(shortage);
}

}  // namespace game
