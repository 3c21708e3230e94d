#pragma once

#include <array>

#include "engine/controls/Value.h"
#include "production/view/make/MakeInfo.h"
#include "production/view/shop/SellNewPage.h"

namespace game {

/// The details of a building: the page on which its kind sets up its work.
class BuildXQing : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  SellNewPage 零售详情{this, "零售详情"};
  MakeInfo 生产详情{this, "生产详情"};
  /// 1 while the note that there is nothing to set up stands in place of a page: the template makes the note
  /// only then, so that a building with details never makes it.
  ui::Value 无详情{this, "无详情"};

  /// The pages of shops, sales offices, plants, the storage centre and port offices, in this order. Those of
  /// sales offices, the storage centre and port offices are still to come.
  std::array<PanelElement*, 5> 详情组{};

 private:
  void InitGroup();
};

}  // namespace game
