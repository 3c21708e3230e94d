#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// A gauge that writes its percentage.
class VbarUnit : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// `str_null`, when given, is written instead of 0%.
  void _inishow(float per, std::optional<std::string> str_null = std::nullopt);

  ui::Bar _value_img{this, "_value_img"};
  ui::Text _value_text{this, "_value_text"};
};

}  // namespace game
