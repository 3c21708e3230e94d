#pragma once

#include "shell/VornSounds.h"
#include "shell/dialogs/MsgShowInfo.h"
#include "shell/guide/Guide.h"
#include "shell/panel/BaseMono.h"

namespace game {

/// The base of every scene. Above the scene's own content come its windows, floating figures and toasts,
/// the toast stack and the guide. A scene's template has GameScene as its root.
class GameScene : public BaseMono {
 public:
  using BaseMono::BaseMono;

  /// Null before the first scene is made.
  static Weak<GameScene> Current();

  VornSounds Sounds;
  ui::Layer UIRoot{this, "UIRoot"};
  ui::Layer Floating{this, "Floating"};
  MsgShowInfo Toasts{this, "Toasts"};
  Guide Guiding{this, "Guiding"};
};

}  // namespace game
