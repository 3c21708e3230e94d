#pragma once

#include "shell/Records.h"
#include "shell/panel/PanelElement.h"
#include "shell/widgets/InputUnit.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The figures and buttons of the plot window: the lease of the plot shown, and the plot of its range that
/// is for sale, which is the next one of that range rather than the plot shown.
class BuildLandGaikuangPage : public PanelElement {
 public:
  static constexpr int kGoldPerDay = 100;
  static constexpr int kFirstLeasedPlot = 32;
  static constexpr int kLastOpenPlot = 55;

  using PanelElement::PanelElement;

  void OnShow() override;

  /// The plot for sale: the next of the gold range or of the cash range, whichever the plot shown belongs
  /// to. Null when that range is sold out.
  static Ref<LandCfg> PlotForSale(int shown);

  Vbutton 租地{this, "租地"};
  Vbutton 买地{this, "买地"};
  Vbutton 退租{this, "退租"};
  game::InputUnit 输入框{this, "输入框"};
  ui::Text 租金{this, "租金"};
  ui::Text 买地价格{this, "买地价格"};
  ui::Text 地块编号{this, "地块编号"};
  ui::Text 当前租约{this, "当前租约"};
  ui::Text 地块编号租{this, "地块编号租"};

  /// After showing: the plot for sale, or null.
  Ref<LandCfg> lcfg;
  /// After showing: the own lease of the plot shown, or null.
  Ref<BuildLand> bl;

 protected:
  void Awake() override;

 private:
  void ShowLease(int plot);
  void ShowSale(const Ref<LandCfg>& plot);

  void OnLease();
  void OnBuy();
  void OnGiveUp();
  void GiveUp(const Ref<BuildLand>& lease);
};

}  // namespace game
