/*
 * Caps the share at 1 for bar and text alike, so 1.3 shows as full.
 */
#include "shell/widgets/VbarUnit.h"

#include "shell/GT.h"

namespace game {

void VbarUnit::_inishow(float per, std::optional<std::string> str_null) {
  const float p = std::min(per, 1.0F);
  _value_img.SetFill(p);
  _value_text.Set(str_null && p == 0 ? *str_null : GT::FPer(p, 0));
}

}  // namespace game
