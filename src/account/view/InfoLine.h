#pragma once

#include "engine/controls/Text.h"

namespace game {

/// One line of a statement or a profile. Its name is the key that says what it shows.
class InfoLine : public ui::Node {
 public:
  using Node::Node;

  ui::Text 信息{this, "信息"};
};

}  // namespace game
