#pragma once

#include "engine/Node.h"

namespace game::ui {

/// A part of a view that is shown, hidden, coloured or moved as a whole.
class Group : public Node {
 public:
  using Node::Node;

  bool HasOwnNames() const override { return false; }
};

}  // namespace game::ui
