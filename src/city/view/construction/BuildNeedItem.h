#pragma once

#include <array>
#include <cstdint>

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// One building material of the construction dialog: what it takes, what the warehouse holds, and what lacks.
class BuildNeedItem : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// Shows `num` units of goods `gid`. While automatic buying is off, a shortage is red and is handed to
  /// `act` as the goods and the units that lack. `cost` is given what the stock in the warehouse cost; the
  /// result is what the shortage costs at the goods' reference price.
  float InitShow(int gid, int num, const Action<int, std::int64_t>& act, bool IsAutoBuy, double& cost);

  ui::Image _image{this, "_image"};
  ui::Text 名称{this, "名称"};
  ui::Text 库存{this, "库存"};
  ui::Text 缺少{this, "缺少"};

  /// Name and amount, stock, shortage and price.
  const std::array<ui::Text*, 3> texts{&名称, &库存, &缺少};
};

}  // namespace game
