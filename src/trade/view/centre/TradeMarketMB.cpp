#include "trade/view/centre/TradeMarketMB.h"

#include "account/model/Company.h"
#include "base/Strings.h"
#include "platform/Platform.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "shell/GM.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"
#include "social/model/BeginnerTaskMB.h"
#include "trade/model/Trade.h"
#include "trade/view/centre/TradePanel.h"

namespace game {
namespace {

constexpr auto kShowAllStarKey = "tkmvr.ShowAllStar";

constexpr float kHeadingHeight = 110;
constexpr float kRowHeight = 100;
constexpr float kLeastBookHeight = 840;

/// What the research guide has the player buy.
std::int64_t ResearchPointsLacking() {
  constexpr std::int64_t kWanted = 100;
  const auto have = Goods::GetInventoryQuantity(BeginnerTaskMB::kResearchPoints, 0);
  return kWanted - std::clamp<std::int64_t>(have, 0, kWanted);
}

}  // namespace

bool TradeMarketMB::ShowAllStar() { return platform::Settings().GetInt(kShowAllStarKey) > 0; }

void TradeMarketMB::SetShowAllStar(bool show) { platform::Settings().Set(kShowAllStarKey, show ? 1 : 0); }

void TradeMarketMB::Awake() {
  WireForm();
  显示过滤.OnClicked = {this, &TradeMarketMB::过滤显示};
  申请额度.OnClick({this, [this] {
                      GM::ShowMsgBox("当你正常生产,额度不足时使用\n系统判断后会提示一次额度!",
                                     {this, &TradeMarketMB::申请额度回调});
                    }});
  我要卖货.OnClick(
      {kStatic, [] { GM::ShowMsgBox("如果要出售商品,请前往[仓库-点击要卖的商品(需带星)-交易所-卖出]"); }});
  // It would open the profit calculator, which the game does not have yet.
  _点击商品.SetInteractable(false);
}

void TradeMarketMB::OnShow() { InitShow(TradePanel::Gid, 0, 0); }

void TradeMarketMB::OnPanelClose() {
  GM::RemoveAllListener(this);
  是否立即买入 = true;
}

TradeMarketMB& TradeMarketMB::InitShow(int goodsId, std::int64_t num, int /*quality*/) {
  const auto goods = GoodsConfig::Get(goodsId);
  Clear(*goods);
  const bool isTraded = goods->IsMarket != 0;
  _提交购买.SetInteractable(isTraded);
  if (!isTraded) {
    // The book of the goods shown before may still be on its way.
    GM::RemoveAllListener(this);
    FillRows();
    GM::ShowMsgBox("[" + EscapeMarkup(goods->Name) + "]\n暂时无法交易", {kStatic, &UIPanel::ClosePanel});
    return *this;
  }

  if (gid == BeginnerTaskMB::kResearchPoints && BeginnerTaskMB::BeginnerStudy && num == 0) {
    num = ResearchPointsLacking();
    Guide::AddTarget(GuideID::市场_购买, &_提交购买);
  }
  自动关闭 = num > 0;
  _提交购买.SetEnabled(true);
  GM::AddListener(Cmd::BuyMarket, ReplyHandler{this, &TradeMarketMB::BuyMarketCallBack});
  _input.Set(std::to_string(num));
  RequestBook();
  return *this;
}

void TradeMarketMB::Clear(const GoodsConfig& goods) {
  gid = goods.Id;
  _name.Set(goods.Name);
  _image.Set(goods.Sprite());
  显示过滤.SetIsChoice(ShowAllStar());

  mklist.reset();
  markets.clear();
  markets2.clear();
  AwaitBook();

  _input.Set("0");
  InputUnit.InitShow(0, 1);
  mkmsg = {};
  _按钮提示.Set("提交购买");
  RefreshForm();
}

void TradeMarketMB::RequestBook() { Market::SendLoadBook(gid, {this, &TradeMarketMB::LoadMarkets}); }

void TradeMarketMB::LoadMarkets(const Msg& msg) {
  // Without the goods' exchange state the book can still be read and bought from at once.
  if (const auto trade = Trade::Get(gid)) {
    InputUnit.InitShow(trade->Price, trade->PriceUnit, trade->PriceMax(), trade->PriceMin(), 0);
  }
  mklist = Market::ListByMsg(msg);
  std::erase_if(*mklist, [this](const Ref<Market>& order) { return order->Gid != gid; });
  LoadMarketsShow();
}

void TradeMarketMB::LoadMarketsShow() {
  if (!mklist) return;
  auto shown = *mklist;
  if (!显示过滤.IsChoice())
    std::erase_if(shown, [](const Ref<Market>& order) { return order->Quality <= 0; });
  markets = OrderBook::SellSide(shown);
  markets2 = OrderBook::BuySide(shown);
  FillRows();
  RefreshForm();
  ShowQuota();
}

void TradeMarketMB::FillRows() {
  const auto fill = [this](VornViewUtils<MarketGoodsInfoItem>& side, const OrderBook::Orders& orders,
                           float least) {
    const auto& rows =
        side.InitScrollView(static_cast<int>(orders.size()), kHeadingHeight, kRowHeight, least);
    for (int idx = 0; idx < std::ssize(rows); ++idx) rows.at(idx)->InitShow(this, orders.at(idx), idx);
    side.SetActive(true);
  };
  fill(mis, markets, kLeastBookHeight);
  fill(mis2, markets2, static_cast<float>(mis.ContentSize().height()));
}

void TradeMarketMB::AwaitBook() {
  // The rows are hidden, not emptied: the book that comes mostly holds the orders that they show, and making
  // all their items anew made every showing of the window slow. The book takes the room of an empty one.
  const auto hide = [](VornViewUtils<MarketGoodsInfoItem>& side, float least) {
    side.SizeScrollView(0, kHeadingHeight, kRowHeight, least);
    side.SetActive(false);
  };
  hide(mis, kLeastBookHeight);
  hide(mis2, static_cast<float>(mis.ContentSize().height()));
}

void TradeMarketMB::ShowQuota() {
  const auto company = Company::Self();
  const double quota = company->MkMoneyMax + company->MkMoneyMaxAdd;
  额度条._InitShowPer(quota > 0 ? company->MkMoney / quota : 0);
}

void TradeMarketMB::过滤显示() {
  SetShowAllStar(显示过滤.IsChoice());
  LoadMarketsShow();
}

void TradeMarketMB::申请额度回调() {
  Market::SendModifyLimit({this, [this] { InitShow(gid, 0, 0); }});
}

void TradeMarketMB::OfferToRevoke(const Ref<Market>& order) {
  // The page waits for the answer, not the row, which a newer book may replace meanwhile.
  GM::ShowMsgBox("是否取消订单?", {this, [this, order] { _确定取消订单(order); }});
}

void TradeMarketMB::_确定取消订单(const Ref<Market>& order) {
  const auto _取消订单回调 = [order](const Msg&) { Market::SendLoadBook(order->Gid); };
  order->SendRevoke({this, _取消订单回调});
}

}  // namespace game
