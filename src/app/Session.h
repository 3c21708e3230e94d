#pragma once

#include "app/AppConfig.h"
#include "shell/GM.h"

namespace game {

/// One run of the game on an installed platform and an open stage: it hands the settings to those whom they
/// concern, and starts the game manager.
class Session {
 public:
  explicit Session(const AppConfig& config);
  ~Session();

 private:
  GM manager_;
};

}  // namespace game
