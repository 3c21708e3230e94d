#pragma once

#include "shell/panel/UIPanel.h"
#include "trade/view/centre/TradeMarketMB.h"

namespace game {

/// The trade centre of one goods.
class TradePanel : public UIPanel {
 public:
  /// The goods shown last; the pages read it.
  static inline int Gid = 0;

  using UIPanel::UIPanel;

  TradePanel& InitShow(int gid);

  /// Shows the order book with `num` units (0 for none) in the buy form.
  void InitShowMarket(int gid, std::int64_t num, int quality);

  ui::Text title{this, "title"};
  TradeMarketMB mkMB{this, "mkMB"};

 protected:
  void Awake() override { SetTabs({{"交易", &mkMB}, {"成交记录", nullptr}, {"规则", nullptr}}); }
};

}  // namespace game
