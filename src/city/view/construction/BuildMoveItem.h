#pragma once

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// One building stored off the map. A tap places it on the plot.
class BuildMoveItem : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void InitShow(const Ref<Building>& building, int plot);

  /// The card itself.
  Vbutton button{this, "button"};
  ui::Image img{this, "img"};
  ui::Text lv{this, "lv"};
  ui::Text title{this, "title"};

  Ref<Building> b;

  /// The plot to move to.
  int moveX = 0;

 protected:
  void Awake() override;

 private:
  void Place();
  void Placed();
};

}  // namespace game
