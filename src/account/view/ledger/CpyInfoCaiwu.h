#pragma once

#include <map>

#include "account/view/InfoLine.h"
#include "shell/panel/BaseMono.h"

namespace game {

/// The income statement of one day, added up from the money log.
class CpyInfoCaiwu : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// `days` counts back from today.
  void _InitShow(int days);

  /// Does nothing for a key that has no line.
  void TrySetValueByKey(const std::string& key, std::string value);

  InfoLine 销售收入{this, "销售收入"};
  InfoLine 物料成本{this, "物料成本"};
  InfoLine 运输成本{this, "运输成本"};
  InfoLine 建设费用{this, "建设费用"};
  InfoLine 交易税费{this, "交易税费"};
  InfoLine 高管费用{this, "高管费用"};
  InfoLine 会计费用{this, "会计费用"};
  InfoLine 银行利息{this, "银行利息"};
  InfoLine 其他综合{this, "其他综合"};
  InfoLine 净利润{this, "净利润"};

  /// 1 when the day made a loss.
  ui::Value loss{this, "loss"};

 protected:
  void Awake() override;

 private:
  std::map<std::string, ui::Text*> btns;
};

}  // namespace game
