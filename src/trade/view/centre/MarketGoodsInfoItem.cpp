/*
 * Shows one order as a row and turns a tap on it into a call on its page. InitShow stores the page
 * and the order first, because the colour, the bar and the tap all read them.
 */
#include "trade/view/centre/MarketGoodsInfoItem.h"

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "shell/ColorUtils.h"
#include "shell/GT.h"
#include "trade/view/centre/TradeMarketMB.h"

namespace game {

void MarketGoodsInfoItem::InitShow(TradeMarketMB* page, const Ref<Market>& order, int idx) {
  mp = page;
  mk = order;
  SetName(Format("市场-{0}-{1}", mk->Id, mk->Quality));
  _num.Set(GT::FNumL(SaturateToLong(std::abs(static_cast<double>(mk->Numl))), 1));
  _price.Set(FormatShort(mk->Price));
  star1.SetActive(mk->Quality > 0);
  star2.SetActive(mk->Quality == 0 && mk->Cid != Market::kSystemCid);
  SetColor(ColorUtils::GetMarketItemColor(IsOwn(), idx % 2 == 1));
  SetValue(0);
}

void MarketGoodsInfoItem::SetValue(float num) {
  // An order with no units left gets an empty bar instead of a division by zero.
  _value_img.SetFill(mk->Num > 0 ? num / static_cast<float>(mk->Num) : 0);
}

bool MarketGoodsInfoItem::IsOwn() const { return mk->Cid == Company::Cid; }

void MarketGoodsInfoItem::Choose() {
  if (IsOwn()) {
    mp->OfferToRevoke(mk);
    return;
  }
  // With less than one unit left the page gets id 0, which it enters as quantity 0.
  mp->ClickItem(mk->Num >= 1 ? mk->Id : 0);
  mp->ClickItemSetPrice(mk->Price);
}

}  // namespace game
