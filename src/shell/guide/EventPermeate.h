#pragma once

#include "engine/controls/Button.h"

namespace game {

/// The guide's mask: it takes every tap, and passes on those that fall on its target.
class EventPermeate : public ui::Button {
 public:
  using Button::Button;

  void Tap() override;

  /// Null while no tap may pass.
  Weak<ui::Node> target;
};

}  // namespace game
