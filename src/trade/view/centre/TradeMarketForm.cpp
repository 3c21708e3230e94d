/*
 * Turns the typed quantity, the price field and the book into one purchase message, mkmsg, and
 * sends it. Every change of text or mode goes through _输入框_变化, which refills mkmsg and prices it
 * from the sell orders or from the price field. Submitting runs the same path once more, and the
 * reply clears the form and asks for a new book.
 */
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/panel/UIPanel.h"
#include "trade/model/Trade.h"
#include "trade/view/centre/TradeMarketMB.h"

namespace game {
namespace {

constexpr int kMostUnitsBought = 200'000'000;
constexpr std::int64_t kMostUnitsEntered = 1'000'000'000;

/// A purchase always asks for goods with at least one star.
constexpr int kLeastQuality = 1;

}  // namespace

void TradeMarketMB::WireForm() {
  buyAtOnce.OnClick({this, [this] { SetBuyingAtOnce(true); }});
  placeOrder.OnClick({this, [this] { SetBuyingAtOnce(false); }});
  _input.OnChanged({this, [this] { _输入框_变化(_input.Get()); }});
  // The price field counts only for a standing order; buying at once takes its prices from the
  // book.
  InputUnit.AddListener({this, [this] {
                           if (mklist && !是否立即买入) PriceStandingOrder();
                         }});
  _提交购买.OnClick({this, &TradeMarketMB::_提交购买_点击});
}

void TradeMarketMB::SetBuyingAtOnce(bool atOnce) {
  是否立即买入 = atOnce;
  _按钮提示.Set("提交购买");
  RefreshForm();
}

void TradeMarketMB::RefreshForm() {
  buyAtOnce.SetSelected(是否立即买入);
  placeOrder.SetSelected(!是否立即买入);
  // Typing is locked until the book has arrived, and when buying at once also while there is no
  // sell order to take.
  _input.SetInteractable(mklist && (!是否立即买入 || !markets.empty()));
  _输入框_变化(_input.Get());
}

void TradeMarketMB::ClickItem(int marketId) {
  const std::int64_t units = marketId == 0 ? 0 : OrderBook::UnitsThrough(markets, marketId);
  _input.Set(GT::FNum(static_cast<double>(std::min(units, kMostUnitsEntered)), 0));
}

void TradeMarketMB::ClickItemSetPrice(float price) { InputUnit.SetValue(Trade::Get(gid)->PriceUnit + price); }

bool TradeMarketMB::_输入框_变化(const std::string& str) {
  const auto quantity = TryParseInt(ReplaceAll(str, ",", ""));
  if (!quantity) {
    Log::Warning("not a quantity: " + str);
    GM::ShowMsgInfo("请输入数字");
    return false;
  }
  mkmsg.Gid = gid;
  // Entering 1,000,000,000 units therefore asks for 200,000,000. Negative numbers get through here
  // and are turned down on submitting.
  mkmsg.Num = std::min(*quantity, kMostUnitsBought);
  mkmsg.Quality = kLeastQuality;
  // Without a book Money stays 0, which the submit check refuses.
  mkmsg.Money = 0;
  for (MarketGoodsInfoItem* row : mis.Rows()) row->SetValue(0);

  if (!mklist) return true;
  if (是否立即买入) {
    PriceFromBook();
  } else {
    PriceStandingOrder();
  }
  return true;
}

void TradeMarketMB::PriceFromBook() {
  const auto purchase = OrderBook::Walk(markets, mkmsg.Num);
  for (std::size_t place = 0; place < markets.size(); ++place) {
    mis.Rows().at(place)->SetValue(static_cast<float>(purchase.takes.at(place)));
  }
  mkmsg.Money = purchase.money;
  if (purchase.isCovered) {
    // A quantity of 0 takes no order and so has no top price; the label then shows the price
    // field's.
    mkmsg.Price = mkmsg.Num != 0 ? purchase.topPrice : InputUnit.GetValue();
    ShowCost();
  } else if (mkmsg.Num > 0) {
    GM::ShowMsgInfo("商品不足,只有带星商品方可交易");
  }
}

void TradeMarketMB::PriceStandingOrder() {
  mkmsg.Price = InputUnit.GetValue();
  mkmsg.Money = mkmsg.Price * static_cast<float>(mkmsg.Num);
  Log::Info(ToJson(mkmsg));
  ShowCost();
}

void TradeMarketMB::ShowCost() {
  _按钮提示.Set("购买 " + GT::FMoneyL(mkmsg.Money) + "\n" + FormatNumber(mkmsg.Price, 2) + "/单位");
}

void TradeMarketMB::_提交购买_点击() {
  if (!_输入框_变化(_input.Get())) return;
  if (mkmsg.Money <= 0 || !std::isfinite(mkmsg.Money) || mkmsg.Num < 1) {
    GM::ShowMsgInfo("请先输入正确的数量!");
    return;
  }
  // Rounds up to a whole amount: 12.25 is sent as 13.
  mkmsg.Money = std::ceil(static_cast<float>(mkmsg.Money));
  Market::SendBuy(mkmsg, !是否立即买入);
  _按钮禁用_秒(&_提交购买);
}

void TradeMarketMB::BuyMarketCallBack(const Msg& msg) {
  // Comes before the result is looked at, so that a refused purchase can be tried again.
  _提交购买.SetEnabled(true);
  if (msg.Param != Param::Success) {
    GM::ShowMsgInfo("失败:" + msg.Message);
    return;
  }
  _input.Set("0");
  _按钮提示.Set("提交购买");
  GM::ShowMsgInfo(msg.Message);
  RequestBook();
  GM::SendMsg(Cmd::LoadData);
  if (自动关闭) UIPanel::ClosePanel();
}

}  // namespace game
