#pragma once

#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

class SellNewPage;

/// The card of one goods that a shop can sell. A tap puts it on offer or takes it off.
class FoodItem : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void InitShow(int gid, SellNewPage* page);
  void _set_sell_price(float amount);
  void _set_sell_need(std::string text) { demand.Set(std::move(text)); }

  /// Shows which stock the page would sell first.
  void on_click_num();

  bool IsSelect() const { return _is_select.IsActiveSelf(); }
  void SetIsSelect(bool selected) { _is_select.SetActive(selected); }

  int Gid = 0;

  ui::Image _img_icon{this, "_img_icon"};
  ui::Group texts{this, "texts"};
  ui::Text title{&texts, "title"};
  ui::Text stock{&texts, "stock"};
  ui::Text price{&texts, "price"};
  ui::Text stockOrder{&texts, "stockOrder"};
  ui::Text quality{&texts, "quality"};
  ui::Text demand{&texts, "demand"};
  ui::Group _is_select{this, "_is_select"};
  Vbutton 选中物品{this, "选中物品"};
  Vbutton 查看利润{this, "查看利润"};

 protected:
  void Awake() override;

 private:
  void Toggle();

  Weak<SellNewPage> sp;
};

}  // namespace game
