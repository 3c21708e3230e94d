#pragma once

#include <array>

#include "production/model/ProductionOrder.h"
#include "shell/panel/UIPanel.h"
#include "shell/widgets/InputUnit.h"
#include "shell/widgets/StarUnit.h"

namespace game {

/// The dialog in which a production order is composed and given.
class BuildMakeSetPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void InitShow(const Ref<GoodsConfig>& goods, const Ref<Building>& building);

  /// The largest order that the company can supply or afford.
  std::int64_t 计算最大值() const { return Order().MostUnits(); }

  ui::Image _image{this, "_image"};
  ui::Text _name{this, "_name"};
  ui::Text _description{this, "_description"};
  InputUnit _数量输入框{this, "_数量输入框"};
  StarUnit _五星控制器{this, "_五星控制器"};
  ui::Text _need{this, "_need"};
  ui::Text _info{this, "_info"};
  Vbutton _自动进货{this, "_自动进货"};
  ui::Group _自动进货_选择{this, "_自动进货_选择"};
  Vbutton _自动重复{this, "_自动重复"};
  ui::Group _自动重复_选择{this, "_自动重复_选择"};
  Vbutton _取消{this, "_取消"};
  Vbutton _一键采购{this, "_一键采购"};
  Vbutton _确定生产{this, "_确定生产"};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool IsAutoBuy() const;
  int Quality() const { return _五星控制器.ChoicesValue(); }
  float _产能_每小时() const;
  ProductionOrder Order() const { return {g, b, Quality(), IsAutoBuy()}; }

  void 页面内更新();
  void AutoBtns();
  void _show_need();
  void ShowMaterials(int units);
  void ShowLabour(int units);

  void AutoBuyBackCall();
  void ToggleRepeating();
  void BuyWhatIsMissing();
  void Confirm();
  void _发送生产请求回调(const Msg& reply);

  Ref<GoodsConfig> g;
  Ref<Building> b;
  int goon = 0;
  bool msgFirst = true;

  /// The first missing material: its goods and the units that lack.
  std::array<std::int64_t, 2> _缺少物品{};
};

}  // namespace game
