#pragma once

#include "account/model/CompanyLog.h"
#include "account/view/ledger/CpyInfoCaiwu.h"
#include "account/view/ledger/FinItem.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// The ledger: the money log by kind with its sums, and today's statement.
class CompanyFinancialPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  Vbutton 财务日志{this, "财务日志"};
  Vbutton 财务报表{this, "财务报表"};
  Vbutton 财务报表昨天{this, "财务报表昨天"};

  ui::Group 日志对象{this, "日志对象"};
  ui::Group tfBtns{&日志对象, "tfBtns"};
  Vbutton _全部{&tfBtns, "_全部"};
  Vbutton _生产{&tfBtns, "_生产"};
  Vbutton _销售{&tfBtns, "_销售"};
  Vbutton _市场{&tfBtns, "_市场"};
  Vbutton _利息{&tfBtns, "_利息"};
  Vbutton _合同{&tfBtns, "_合同"};
  Vbutton _税费{&tfBtns, "_税费"};
  Vbutton _建筑{&tfBtns, "_建筑"};
  Vbutton _高管{&tfBtns, "_高管"};
  Vbutton _工资{&tfBtns, "_工资"};
  Vbutton _其他{&tfBtns, "_其他"};
  Vbutton _贸易{&tfBtns, "_贸易"};
  VornViewUtils<FinItem> tool{&日志对象, "tool"};

  /// The sums of all that the tab lists. 昨日 stands for every day before today.
  ui::Group 日志统计{&日志对象, "日志统计"};
  ui::Text 昨日收入{&日志统计, "昨日收入"};
  ui::Text 昨日支出{&日志统计, "昨日支出"};
  ui::Text 今日收入{&日志统计, "今日收入"};
  ui::Text 今日支出{&日志统计, "今日支出"};

  CpyInfoCaiwu 报表对象{this, "报表对象"};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void LoadCallBack();
  void ChoseBtn(const Vbutton& btn);
  void _InitShow(LType type);
  void ShowSums(const std::vector<Ref<CompanyLog>>& entries);
  void ShowStatement(bool shown);

  bool isSendLoadAll = false;
};

}  // namespace game
