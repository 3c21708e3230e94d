#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// The company's value over the last seven days.
class CpyChart : public BaseMono {
 public:
  using BaseMono::BaseMono;

  bool InitShow();

  ui::Chart chart{this, "chart"};
  ui::Text _价值单位{this, "_价值单位"};

 protected:
  void OnEnable() override { InitShow(); }

 private:
  /// Names the unit that suits the largest value, and returns it.
  float ChooseUnit(float largest);
};

}  // namespace game
