#pragma once

#include <set>

#include "production/view/shop/FoodItem.h"
#include "proto/Msg.h"
#include "shell/panel/PanelElement.h"
#include "shell/panel/VornViewUtils.h"
#include "shell/widgets/VProgressBar.h"
#include "shell/widgets/VbuttonChoice.h"

namespace game {

/// The details page of a shop: which goods it offers, and what they would earn in an hour or a day.
class SellNewPage : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;
  void _InitShow(const Ref<Building>& shop);

  /// Reads the selection from the cards.
  void SetSetGids();
  void CheckProfit();

  /// A card's selection has flipped.
  void ItemOnClick();

  /// Opens the shop with the selection, or with `modify` changes what the open shop offers.
  void SendSellGoodsNew(bool modify);

  bool QualityFirst() const { return 品质优先选择.IsChoice(); }

  ui::Text 店铺知名度{this, "店铺知名度"};
  VbuttonChoice 品质优先选择{this, "品质优先"};
  Vbutton& 品质优先 = 品质优先选择;
  VornViewUtils<FoodItem> items{this, "items"};

  Vbutton 一小时{this, "一小时"};
  Vbutton 一天{this, "一天"};
  VbuttonChoice 按库存{this, "按库存"};
  ui::Text 物料成本{this, "物料成本"};
  ui::Text 工资成本{this, "工资成本"};
  ui::Text 销售收入{this, "销售收入"};
  ui::Text 利润预测{this, "利润预测"};
  ui::Text 销售加成{this, "销售加成"};
  ui::Text 管理费用{this, "管理费用"};
  ui::Text 品质奖励{this, "品质奖励"};
  VProgressBar 库存条{this, "库存条"};

  Vbutton 更新方案{this, "更新方案"};
  Vbutton 开始营业{this, "开始营业"};

 protected:
  void Awake() override;

 private:
  void ShowCard(FoodItem& card, int gid);
  void ShowButtons(bool isChanged);
  void SetPeriod(int hours);
  void OnQualityFirstFlipped();
  void OpenShop();
  void OnSelectionSaved(const Msg& reply);

  Ref<Building> b;

  /// The goods selected on the cards, in the cards' order, and those that the server has.
  std::vector<int> gids;
  std::set<int> gidslast;
  int hour = 1;
  bool msgFirst = true;
};

}  // namespace game
