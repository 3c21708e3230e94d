#pragma once

#include <optional>

#include "shell/panel/PanelElement.h"
#include "shell/panel/VornViewUtils.h"
#include "shell/widgets/InputUnit.h"
#include "shell/widgets/VProgressBar.h"
#include "shell/widgets/VbuttonChoice.h"
#include "trade/model/OrderBook.h"
#include "trade/view/centre/MarketGoodsInfoItem.h"

namespace game {

/// The order book of one goods and the form to buy it, at once or by a standing order.
class TradeMarketMB : public PanelElement {
 public:
  /// Whether orders of goods without a star are listed too. A setting of the device.
  static bool ShowAllStar();
  static void SetShowAllStar(bool show);

  using PanelElement::PanelElement;

  void OnShow() override;
  void OnPanelClose() override;

  /// Asks for the goods' book and puts `num` units in the form. With a quantity, a purchase closes the
  /// window.
  TradeMarketMB& InitShow(int goodsId, std::int64_t num, int quality);

  /// Enters the quantity that buys up the sell orders as far as this one.
  void ClickItem(int marketId);

  /// Enters a price one tick above this one.
  void ClickItemSetPrice(float price);

  void OfferToRevoke(const Ref<Market>& order);

  ui::Image _image{this, "_image"};
  ui::Text _name{this, "_name"};
  Vbutton _点击商品{this, "_点击商品"};
  VbuttonChoice 显示过滤{this, "显示过滤"};
  VProgressBar 额度条{this, "额度条"};
  Vbutton 申请额度{this, "申请额度"};
  Vbutton 我要卖货{this, "我要卖货"};

  /// The rows of the sell side and of the buy side.
  ui::Group _滚动内容{this, "_滚动内容"};
  VornViewUtils<MarketGoodsInfoItem> mis{&_滚动内容, "mis"};
  VornViewUtils<MarketGoodsInfoItem> mis2{&_滚动内容, "mis2"};

  Vbutton buyAtOnce{this, "buyAtOnce"};
  Vbutton placeOrder{this, "placeOrder"};
  ui::Input _input{this, "_input"};
  game::InputUnit InputUnit{this, "InputUnit"};
  Vbutton _提交购买{this, "_提交购买"};
  ui::Text& _按钮提示 = _提交购买.text1;

 protected:
  void Awake() override;

 private:
  // TradeMarketMB.cpp: the book.
  void Clear(const GoodsConfig& goods);
  void RequestBook();
  void LoadMarkets(const Msg& msg);
  void LoadMarketsShow();
  /// Shows the sides' rows, made from markets and markets2.
  void FillRows();
  /// Hides the rows of the book shown last until the goods' book comes.
  void AwaitBook();
  void ShowQuota();
  void 过滤显示();
  void 申请额度回调();
  void _确定取消订单(const Ref<Market>& order);

  // TradeMarketForm.cpp: the purchase.
  void WireForm();
  void SetBuyingAtOnce(bool atOnce);
  void RefreshForm();

  /// False when the text is not a number; the purchase then stays as it was.
  bool _输入框_变化(const std::string& str);
  void PriceFromBook();
  void PriceStandingOrder();
  void ShowCost();
  void _提交购买_点击();
  void BuyMarketCallBack(const Msg& msg);

  int gid = 0;
  MarketMsg mkmsg;
  bool 自动关闭 = false;
  bool 是否立即买入 = true;

  /// None until this goods' book has arrived.
  std::optional<OrderBook::Orders> mklist;
  OrderBook::Orders markets;
  OrderBook::Orders markets2;
};

}  // namespace game
