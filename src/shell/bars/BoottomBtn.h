#pragma once

#include <map>

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The bottom bar: the buttons of the main windows, the count of unread chat messages, and the figures that
/// rise whenever goods come or go.
class BoottomBtn : public BaseMono {
 public:
  using BaseMono::BaseMono;

  static inline Weak<BoottomBtn> Self;

  /// The unread chat messages. The count outlives the bar.
  static int NewChatNum() { return _NewChatNum; }
  static void SetNewChatNum(int count);

  Vbutton btn_company{this, "btn_company"};
  Vbutton btn_market{this, "btn_market"};
  Vbutton btn_warehouse{this, "btn_warehouse"};
  Vbutton btn_study{this, "btn_study"};
  Vbutton btn_mgr{this, "btn_mgr"};
  Vbutton btn_bank{this, "btn_bank"};
  Vbutton btn_stock{this, "btn_stock"};
  Vbutton btn_task{this, "btn_task"};
  Vbutton btn_setting{this, "btn_setting"};
  Vbutton btn_chat{this, "btn_chat"};
  ui::Group chatBadge{this, "chatBadge"};
  ui::Text chatNum{&chatBadge, "chatNum"};

  /// Where the goods figures start.
  ui::Group GoodsShowTF{this, "GoodsShowTF"};

 protected:
  void Awake() override;

 private:
  void WireButtons();
  void NameTaskButton();
  void FollowCaches();
  void ChatNumShow();
  static void ChatAdd();
  void StockModify();
  void GoodsLoad();
  void ShowGoodsChange(const Goods& stack, double change);

  static inline int _NewChatNum = 0;

  /// The stock updates in a row that nobody has looked at.
  int StockModifyErr = 0;

  /// The stacks as they were last seen, by id.
  std::map<int, Ref<Goods>> GoodsData;
};

}  // namespace game
