#pragma once

#include <array>

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// One building type of the catalogue: picture, name, price and materials, locked above the company's level.
class BuildNewItem : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// For a building on plot `x`.
  bool InitShow(const Ref<BuildConfig>& config, int plot);

  /// Opens the construction dialog for a new building, or tells the level that unlocks the type.
  void ClickLand();

  /// The card itself.
  Vbutton button{this, "button"};
  Vbutton _问号按钮{this, "_问号按钮"};
  ui::Image _Image{this, "_Image"};
  ui::Text _BuildName{this, "_BuildName"};
  ui::Text _Money{this, "_Money"};
  ui::Group LockObj{this, "LockObj"};
  ui::Text 解锁等级{&LockObj, "解锁等级"};

  // The materials of one level: the goods' pictures and the counts.
  ui::Image _NeedImg0{this, "_NeedImg0"};
  ui::Image _NeedImg1{this, "_NeedImg1"};
  ui::Image _NeedImg2{this, "_NeedImg2"};
  ui::Image _NeedImg3{this, "_NeedImg3"};
  ui::Text _NeedNum0{this, "_NeedNum0"};
  ui::Text _NeedNum1{this, "_NeedNum1"};
  ui::Text _NeedNum2{this, "_NeedNum2"};
  ui::Text _NeedNum3{this, "_NeedNum3"};
  const std::array<ui::Image*, 4> _NeedImgs{&_NeedImg0, &_NeedImg1, &_NeedImg2, &_NeedImg3};
  const std::array<ui::Text*, 4> _NeedNums{&_NeedNum0, &_NeedNum1, &_NeedNum2, &_NeedNum3};

  Ref<BuildConfig> bCfg;
  int x = 0;

 protected:
  void Awake() override;
};

}  // namespace game
