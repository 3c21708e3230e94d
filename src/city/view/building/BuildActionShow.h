#pragma once

#include <array>

#include "city/view/building/BuildAction.h"
#include "city/view/building/BuildApartment.h"
#include "city/view/building/BuildNull.h"
#include "city/view/building/BuildWorkBuff.h"
#include "city/view/building/BuildWorkCanting.h"
#include "city/view/construction/BuildUp.h"
#include "production/view/make/BuildWorkMake.h"
#include "production/view/shop/BuildWorkSell.h"

namespace game {

/// The status area of a building: the page of its running act, or that of a centre or of apartments.
class BuildActionShow : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  BuildNull 空闲{this, "空闲"};
  BuildUp 施工{this, "施工"};
  BuildAction 销售{this, "销售"};
  BuildWorkMake 生产{this, "生产"};
  BuildWorkCanting 餐厅{this, "餐厅"};
  BuildWorkSell 零售{this, "零售"};
  BuildWorkBuff 增益建筑{this, "增益建筑"};
  BuildApartment 公寓建筑{this, "公寓建筑"};

  /// The page of each act, at the act's number. The pages of sales offices and port offices are still to
  /// come; a centre's act has the centre page instead.
  const std::array<PanelElement*, 10> 建筑状态{
      &空闲, &施工, &销售, &生产, nullptr, &餐厅, &零售, nullptr, &公寓建筑, nullptr,
  };
};

}  // namespace game
