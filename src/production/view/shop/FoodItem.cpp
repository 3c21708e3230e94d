/*
 * Fills the card of one goods for sale and passes taps on to its page. The selection lives in the
 * visibility of the marker, not in a field, and InitShow clears it for a reused card.
 */
#include "production/view/shop/FoodItem.h"

#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "production/view/shop/SellNewPage.h"
#include "shell/GT.h"

namespace game {

void FoodItem::Awake() {
  选中物品.OnClick({this, &FoodItem::Toggle});
  // It would open the profit calculator, which the game does not have yet.
  查看利润.SetInteractable(false);
}

void FoodItem::InitShow(int gid, SellNewPage* page) {
  Gid = gid;
  // Must be set before on_click_num below, which asks the page for its stock order.
  sp = page;
  SetIsSelect(false);
  title.Set(GoodsConfig::GetName(Gid));
  _img_icon.Set(GoodsConfig::LoadSprite(Gid));
  stock.Set(GT::FNum(static_cast<double>(Goods::GetInventoryQuantity(Gid, 0)), 0));
  quality.Set("Q " + GT::FNum(Goods::GetQuantityInventory(Gid, Goods::kAllStock), 2));
  on_click_num();
}

void FoodItem::_set_sell_price(float amount) { price.Set(GT::FMoney(amount)); }

void FoodItem::on_click_num() { stockOrder.Set(sp->QualityFirst() ? "品质优先" : "价格优先"); }

void FoodItem::Toggle() {
  // Flipped before the page is told, so that IsSelect already gives the new state.
  SetIsSelect(!IsSelect());
  sp->ItemOnClick();
}

}  // namespace game
