/*
 * Shows one goods with its stock, quality, name and picture, and lets a click select or deselect
 * it. Toggle flips IsSelect and redraws before it calls the page's ItemOnClick, so the page is
 * told only once the card has its new state. Without a page the card still toggles.
 */
#include "production/view/shop/FoodItem2.h"

#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "production/view/shop/SellNewPage.h"
#include "shell/GT.h"

namespace game {

void FoodItem2::Awake() {
  button.OnClick({this, &FoodItem2::Toggle});
  // It would open the profit calculator, which the game does not have yet.
  零售利润分析.SetInteractable(false);
}

void FoodItem2::InitShow(int gid, SellNewPage* page) {
  Gid = gid;
  snpage = page;
  const auto stock = Goods::GetInventoryQuantity(Gid, 0);
  _have_num.Set(GT::FNum(static_cast<double>(stock), 0));
  _quality.Set(stock > 0 ? "Q " + GT::FNum(Goods::GetQuantityInventory(Gid, Goods::kAllStock), 1) : "");

  const auto goods = GoodsConfig::Get(Gid);
  // Stock and quality are set by now; for an unknown id the name, picture and selection marks stay
  // as they were.
  if (!goods) return;
  _name.Set(goods->Name);
  _image.Set(goods->Sprite());
  _set_num(0);
  Redraw();
}

void FoodItem2::_set_sell_price(float amount) { sell_price.Set(GT::FMoney(amount)); }

void FoodItem2::_set_num(int num) {
  _need_num.Set(GT::FNum(num, 0));
  _need_num.SetActive(num != 0);
}

void FoodItem2::Redraw() {
  _选中图标.SetActive(IsSelect);
  _info.SetActive(IsSelect);
  _info.Set(snpage && snpage->QualityFirst() ? "保证质量" : "控制成本");
}

void FoodItem2::Toggle() {
  IsSelect = !IsSelect;
  Redraw();
  if (snpage) snpage->ItemOnClick();
}

}  // namespace game
