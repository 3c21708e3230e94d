#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// Makes the widget that it is bound to pulse, to draw the eye.
class BigSmallUnit : public BaseMono {
 public:
  using BaseMono::BaseMono;

  bool HasOwnNames() const override { return false; }

  /// How large it grows, the seconds from pulse to pulse, and those of each half of a pulse.
  float size = 1.25F;
  float dtime = 1.2F;
  float ctime = 0.5F;

 protected:
  void OnEnable() override { localScale = Scale(); }
  void OnDisable() override;
  void Update(float seconds) override;

 private:
  void ScaleTo(float scale, Action<> done);

  float ltime = 0;
  float localScale = 1;
  ui::Task pulse_;
};

}  // namespace game
