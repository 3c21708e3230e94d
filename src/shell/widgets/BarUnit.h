#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// A framed gauge. Showing a value also shows the bar.
class BarUnit : public BaseMono {
 public:
  using BaseMono::BaseMono;

  void InitShow(float p);

  /// Also writes "value/maximum". A maximum of 0 gives an empty bar.
  void InitShow(float value, float value_max);

  ui::Bar _value{this, "_value"};
  ui::Text _value_text{this, "_value_text"};
};

}  // namespace game
