#pragma once

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

class TradeMarketMB;

/// One order of the book. A tap prefills the buy form or, on an own order, offers to withdraw it.
class MarketGoodsInfoItem : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void InitShow(TradeMarketMB* page, const Ref<Market>& order, int idx);

  /// Shows how much of the order a purchase of `num` units from it would take.
  void SetValue(float num);

  Ref<Market> mk;

  Vbutton button{this, "button"};
  ui::Text _num{this, "_num"};
  ui::Text _price{this, "_price"};
  ui::Bar _value_img{this, "_value_img"};

  /// Goods with a star, and a player's goods without one.
  ui::Group star1{this, "star1"};
  ui::Group star2{this, "star2"};

 protected:
  void Awake() override { button.OnClick({this, &MarketGoodsInfoItem::Choose}); }

 private:
  bool IsOwn() const;
  void Choose();

  Weak<TradeMarketMB> mp;
};

}  // namespace game
