/*
 * Stores a gauge's clamped fill; a drag is stored before its handler reads the value.
 */
#include "engine/controls/Bar.h"

#include <algorithm>

#include "base/Failure.h"

namespace game::ui {

void Bar::SetFill(double fill) {
  // NaN fails `fill > 0` and so becomes 0.
  if (Assign(fill_, static_cast<float>(fill > 0 ? std::min(fill, 1.0) : 0))) Q_EMIT fillChanged();
}

void Slider::drag(double fill) {
  if (!AcceptsInput()) return;
  SetFill(fill);
  Guarded([this] { onChanged_(Fill()); });
}

}  // namespace game::ui
