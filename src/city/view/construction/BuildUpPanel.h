#pragma once

#include <cstdint>

#include "city/view/construction/BuildNeedItem.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// Confirms building a new building (a record of level 0) or raising one a level: what the step brings, how
/// long it takes, and the materials that it uses up.
class BuildUpPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  /// Closes the dialog when the building is gone.
  void InitShow(const Ref<Building>& building);

  /// This device's switch for buying missing materials, one for all construction.
  static bool IsAutoBuy();

  ui::Text 标题{this, "标题"};
  ui::Image _image{this, "_image"};
  ui::Text _name{this, "_name"};
  ui::Text _speed{this, "_speed"};
  ui::Text _description{this, "_description"};
  VornViewUtils<BuildNeedItem> NeedItems{this, "NeedItems"};
  ui::Text _交易所标题{this, "_交易所标题"};
  ui::Text _交易所购买所需{this, "_交易所购买所需"};
  ui::Text _jys_money{this, "_jys_money"};
  ui::Text _ck_money{this, "_ck_money"};
  ui::Text _all_money{this, "_all_money"};
  Vbutton _自动进货{this, "_自动进货"};
  ui::Group _自动进货GO{this, "_自动进货GO"};
  Vbutton _购买缺少材料{this, "_购买缺少材料"};
  Vbutton _提交升级{this, "_提交升级"};

  /// The first missing material and the units that lack; 0 when nothing is missing.
  int need_gid = 0;
  std::int64_t need_num = 0;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowUpgrade(const BuildConfig& c);
  void ShowNew(const BuildConfig& c);
  void _show_need();
  void NeedNum(int gid, std::int64_t num);

  void ToggleAutoBuy();
  void BuyWhatIsMissing();
  void Submit();
  void Submitted();

  /// The record to build or upgrade.
  Ref<Building> b;
};

/// What a new building of the type makes or sells, or what a centre does, as markup.
std::string ProductText(const BuildConfig& c);

}  // namespace game
