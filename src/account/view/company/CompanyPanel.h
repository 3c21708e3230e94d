#pragma once

#include "account/view/company/CpyChart.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// The overview of the player's company: what it is worth today, against yesterday and over the week.
class CompanyPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  /// How a value has changed, as markup. A fall is written in `color`, six hexadecimal digits.
  static std::string _GetStringPs(std::int64_t cur, std::int64_t prev, std::string_view color);

  void SetRank(int place);

  CpyChart cpyChart{this, "cpyChart"};

  // Each value, and with a 1 its change.
  ui::Text _流动资产{this, "_流动资产"};
  ui::Text _流动资产1{this, "_流动资产1"};
  ui::Text _非流动资产{this, "_非流动资产"};
  ui::Text _非流动资产1{this, "_非流动资产1"};
  ui::Text _债务{this, "_债务"};
  ui::Text _债务1{this, "_债务1"};
  ui::Text _总计{this, "_总计"};
  ui::Text _总计1{this, "_总计1"};

  ui::Text 排名文本{this, "排名文本"};
  Vbutton _高管按钮{this, "_高管按钮"};
  Vbutton _融资按钮{this, "_融资按钮"};
  Vbutton _财务按钮{this, "_财务按钮"};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static constexpr int kUnranked = 10'000;

  void _On_Load();
  void ShowRank();

  int rank = kUnranked;
};

}  // namespace game
