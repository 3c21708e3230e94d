#pragma once

#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

class SellNewPage;

/// A second form of a shop's goods card, which can also stand without a page.
class FoodItem2 : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void InitShow(int gid, SellNewPage* page);
  void _set_sell_price(float amount);
  void _set_sell_need(std::string text) { sell_need.Set(std::move(text)); }

  /// The units needed; 0 hides the figure.
  void _set_num(int num);
  void SetSelect(bool selected) { IsSelect = selected; }

  int Gid = 0;
  bool IsSelect = false;

  Vbutton button{this, "button"};
  ui::Image _image{this, "_image"};
  ui::Text _name{this, "_name"};
  ui::Text _need_num{this, "_need_num"};
  ui::Text _have_num{this, "_have_num"};
  ui::Text sell_price{this, "sell_price"};
  ui::Text sell_need{this, "sell_need"};
  ui::Text _quality{this, "_quality"};
  ui::Text _info{this, "_info"};
  ui::Group _选中图标{this, "_选中图标"};
  Vbutton 零售利润分析{this, "零售利润分析"};

 protected:
  void Awake() override;

 private:
  void Redraw();
  void Toggle();

  Weak<SellNewPage> snpage;
};

}  // namespace game
