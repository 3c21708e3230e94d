#pragma once

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/BarUnit.h"
#include "shell/widgets/StarUnit.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// What a catalogue's rows are for.
enum class GoodsItemType { 市场, 科研, 仓库, 无弹出 };

/// One goods of a catalogue. A research row also shows the goods' stars and its progress to the next.
class GoodsItemL : public BaseMono {
 public:
  GoodsItemL(ui::Node* parent, std::string name);

  /// The bar is hidden without progress, unless `isShowBar`.
  void InitShow(const Ref<GoodsConfig>& config, bool isShowBar);

  GoodsItemType _GIType = GoodsItemType::市场;
  Ref<GoodsConfig> gcfg;

  Vbutton button{this, "button"};
  ui::Image _产品图片{this, "_产品图片"};
  ui::Text _产品名称{this, "_产品名称"};
  StarUnit _startUnit{this, "_startUnit"};
  BarUnit _bar{this, "_bar"};

 protected:
  void Awake() override { button.OnClick({this, &GoodsItemL::Choose}); }

 private:
  void ShowResearch(bool isShowBar);
  void Choose();
};

}  // namespace game
