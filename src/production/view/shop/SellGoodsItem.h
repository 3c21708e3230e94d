#pragma once

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"

namespace game {

/// Counts the units of one goods that a shop has sold since its takings were last collected.
class SellGoodsItem : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// One unit sells every `unitSeconds` from the game second `since` on.
  void _init_show(float unitSeconds, double since, const Ref<GoodsConfig>& goods);

  Ref<GoodsConfig> cfg;
  int num = 0;

  ui::Image image{this, "image"};
  ui::Bar speed_value{this, "speed_value"};
  ui::Text 名称{this, "名称"};
  ui::Text 数量{this, "数量"};

 protected:
  void Update(float /*seconds*/) override { Draw(); }

 private:
  void Draw();

  float speed = 0;
  double checktime = 0;
};

}  // namespace game
