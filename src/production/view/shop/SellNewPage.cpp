/*
 * Fills a shop's goods cards, forecasts what the current choice would earn and sends that choice
 * to the server. _InitShow sets b first, because the buttons, the cards and the forecast all read
 * it. gidslast holds the goods the shop has saved, while gids is rebuilt from the cards by
 * SetSetGids before it is used. Once a choice is saved, OnSelectionSaved runs _InitShow again on
 * the refreshed shop.
 */
#include "production/view/shop/SellNewPage.h"

#include <fmt/format.h>

#include "base/Format.h"
#include "base/Log.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "engine/Pictures.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "production/model/GoodsSellCfg.h"
#include "production/model/SalesForecast.h"
#include "production/view/StockWarning.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"
#include "social/model/BeginnerTaskMB.h"

namespace game {
namespace {

constexpr int kHoursPerDay = 24;
constexpr float kAfterFlip = 0.1F;

}  // namespace

void SellNewPage::Awake() {
  // The short wait lets the choice flip first, since the handler reads it through QualityFirst().
  品质优先.OnClick({this, [this] { VornWait(kAfterFlip, {this, &SellNewPage::OnQualityFirstFlipped}); }});
  更新方案.OnClick({this, [this] { SendSellGoodsNew(true); }});
  开始营业.OnClick({this, &SellNewPage::OpenShop});
  一小时.OnClick({this, [this] { SetPeriod(1); }});
  一天.OnClick({this, [this] { SetPeriod(kHoursPerDay); }});
  一小时.SetSelected(true);
  按库存.SetIsChoice(true);
  按库存.OnClicked = {this, &SellNewPage::CheckProfit};
}

void SellNewPage::OnShow() { _InitShow(CurrentBuild()->Refresh()); }

void SellNewPage::_InitShow(const Ref<Building>& shop) {
  b = shop;
  const std::vector<int> saved = b->GoodsOnOffer();
  gidslast = {saved.begin(), saved.end()};
  // Has to follow the refill of gidslast, which ShowButtons checks for saved goods.
  ShowButtons(false);
  // The server keeps the choice of quality first in the shop's price.
  品质优先选择.SetIsChoice(b->Price > 0);
  店铺知名度.Set("店铺知名度:" + GT::FNum(b->Score, 2));
  if (BeginnerTaskMB::BeginnerSell) {
    Guide::AddTarget(GuideID::开始营业, &开始营业);
    Guide::AddTarget(GuideID::品质优先, &品质优先选择);
  }
  // The cards are kept from the last fill: the guide must not point at one that now shows other goods.
  Guide::AddTarget(GuideID::销售_苹果, nullptr);
  const std::vector<Ref<GoodsConfig>> goodsList = b->Config()->GetGoodsList();
  std::vector<Sprite> pictures;
  for (const Ref<GoodsConfig>& goods : goodsList) pictures.push_back(goods->Sprite());
  ui::Pictures::Prepare(pictures);
  items.Fill(goodsList, [this](FoodItem& card, const Ref<GoodsConfig>& goods) { ShowCard(card, goods->Id); });
  CheckProfit();
}

void SellNewPage::ShowCard(FoodItem& card, int gid) {
  const auto retail = GoodsSellCfg::Get(gid);
  card.InitShow(gid, this);
  card._set_sell_price(
      retail->RetailPrice(Goods::GetQuantityInventory(gid, Goods::kAllStock), b->Config()->Wages));
  card._set_sell_need("消指:" + retail->NeedIndexStr());
  card.SetIsSelect(gidslast.contains(gid));
  if (BeginnerTaskMB::BeginnerSell && gid == BeginnerTaskMB::kApple) {
    Guide::AddTarget(GuideID::销售_苹果, &card.选中物品);
  }
}

// A changed choice offers 更新方案 while the shop is busy and 开始营业 while it is idle, never both. An
// unchanged choice hides 更新方案, and offers 开始营业 unless the shop is already selling or has no saved
// goods.
void SellNewPage::ShowButtons(bool isChanged) {
  const bool isIdle = b->BAct() == BAct::None;
  更新方案.SetActive(isChanged && !isIdle);
  开始营业.SetActive(isChanged ? isIdle : b->BAct() != BAct::SellNew && !gidslast.empty());
}

void SellNewPage::SetSetGids() {
  gids.clear();
  for (const FoodItem* card : items.Rows()) {
    if (card->IsSelect()) gids.push_back(card->Gid);
  }
}

void SellNewPage::ItemOnClick() {
  CheckProfit();
  // CheckProfit must come first, as it refills gids. Comparing as sets ignores order: cards that
  // give 5, 3 against saved goods 3, 5 count as unchanged.
  ShowButtons(std::set(gids.begin(), gids.end()) != gidslast);
}

void SellNewPage::SetPeriod(int hours) {
  hour = hours;
  一小时.SetSelected(hour == 1);
  一天.SetSelected(hour == kHoursPerDay);
  CheckProfit();
}

void SellNewPage::CheckProfit() {
  SetSetGids();
  const auto forecast = SalesForecast::Of(
      b, {.gids = gids, .hours = hour, .fromStock = 按库存.IsChoice(), .qualityFirst = QualityFirst()});
  // When stock runs short, only the goods cost and the profit give way to a notice; the other
  // figures are still shown.
  const auto ifInStock = [&forecast](double money) {
    return forecast.isShortOfStock ? "库存不足" : GT::FMoney(money);
  };
  销售收入.Set(GT::FMoney(forecast.revenue));
  品质奖励.Set(GT::FMoney(forecast.qualityBonus));
  工资成本.Set(GT::FMoney(forecast.baseWages));
  管理费用.Set(GT::FMoney(forecast.managementFee));
  物料成本.Set(ifInStock(forecast.goodsCost));
  利润预测.Set(ifInStock(forecast.profit));
  销售加成.Set((gids.empty() ? "" : "+") + GT::FPer(forecast.salesBonus, 2));
  库存条._InitShowPer(forecast.stockShare);
}

void SellNewPage::OnQualityFirstFlipped() {
  // A shop that is already selling gets the flip at once as a modification. Otherwise the choice
  // travels with the next SendSellGoodsNew.
  if (b->BAct() == BAct::SellNew) {
    SendSellGoodsNew(true);
    return;
  }
  for (FoodItem* card : items.Rows()) card->on_click_num();
}

void SellNewPage::OpenShop() {
  SendSellGoodsNew(false);
  ShowStockWarning("请保持库存充足,否则会触发自动进货,导致成本超过预期甚至断货!", msgFirst);
}

void SellNewPage::SendSellGoodsNew(bool modify) {
  SetSetGids();
  const auto isSoldHere = [type = b->Config()](int gid) { return type->CheckGoodsIn(gid); };
  // all_of is true for an empty list, so emptiness needs its own test. A single goods that this
  // building type does not take stops the whole request.
  if (gids.empty() || !std::ranges::all_of(gids, isSoldHere)) {
    GM::ShowMsgInfo("至少选择一个商品");
    return;
  }
  Log::Info(Format("QualityFirst:{0}", QualityFirst()));
  // The ids travel as one text, such as "3,5,8", in the order of the cards.
  b->SendSellGoodsNew(Format("{0}", fmt::join(gids, ",")), modify, QualityFirst(),
                      {this, &SellNewPage::OnSelectionSaved});
}

void SellNewPage::OnSelectionSaved(const Msg& /*reply*/) {
  _InitShow(b->Refresh());
  // _InitShow has just set the choice again from the shop's price, so the message follows the
  // shop's state and not the earlier click.
  GM::ShowMsgInfo(QualityFirst() ? "设置成功,高品质商品售价更高\n且有利于提升名气" : "设置成功");
}

}  // namespace game
