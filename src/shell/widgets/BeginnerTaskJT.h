#pragma once

#include "shell/panel/BaseMono.h"

namespace game {

/// The arrow that points a beginner at a plot. It gives a short, fading shake every 1.2 seconds.
class BeginnerTaskJT : public BaseMono {
 public:
  using BaseMono::BaseMono;

  ui::Group arrow{this, "arrow"};

 protected:
  void Update(float seconds) override;

 private:
  float ltime = 0;
};

}  // namespace game
