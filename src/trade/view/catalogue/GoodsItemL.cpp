#include "trade/view/catalogue/GoodsItemL.h"

#include "production/model/GoodsConfig.h"
#include "production/model/Study.h"
#include "trade/view/catalogue/MarketPanel.h"
#include "trade/view/centre/TradePanel.h"

namespace game {

// Stars and bar are hidden from the start, so that a market row, which never shows them, has none of their
// items made: the template makes them when they are shown.
GoodsItemL::GoodsItemL(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  _startUnit.SetActive(false);
  _bar.SetActive(false);
}

void GoodsItemL::InitShow(const Ref<GoodsConfig>& config, bool isShowBar) {
  gcfg = config;
  const bool isResearch = _GIType == GoodsItemType::科研;
  // A research row would open the research dialog, which the game does not have yet.
  button.SetInteractable(_GIType != GoodsItemType::无弹出 && !isResearch);
  _产品图片.Set(gcfg->Sprite());
  _产品名称.Set(gcfg->Name);
  _startUnit.SetActive(isResearch);
  _bar.SetActive(false);
  if (isResearch) ShowResearch(isShowBar);
}

void GoodsItemL::ShowResearch(bool isShowBar) {
  const auto study = gcfg->Study();
  _startUnit.InitShow(study->Star());
  if (study->ExpHave() > 0 || isShowBar) {
    _bar.InitShow(static_cast<float>(study->ExpHave()) / static_cast<float>(study->ExpNeed()));
  }
}

void GoodsItemL::Choose() {
  if (_GIType != GoodsItemType::市场) return;
  GoodsList::Gid = gcfg->Id;
  if (MarketPanel::JustChoice) {
    MarketPanel::JustChoiceAction();
  } else {
    UIPanel::Open<TradePanel>().InitShowMarket(gcfg->Id, 0, 0);
  }
}

}  // namespace game
