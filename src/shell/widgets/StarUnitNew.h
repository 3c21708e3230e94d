#pragma once

#include "shell/panel/BaseMono.h"
#include "shell/panel/VornViewUtils.h"

namespace game {

/// A quality as five stars that are always there: each full row moves their colour to the next tier.
class StarUnitNew : public BaseMono {
 public:
  StarUnitNew(ui::Node* parent, std::string name);

  void _InitShow(int star);

  VornViewUtils<ui::Group> imgs{this, "imgs"};
};

}  // namespace game
