/*
 * Casts the engine's current scene; one of another class gives null.
 */
#include "shell/panel/GameScene.h"

#include "engine/Scenes.h"

namespace game {

Weak<GameScene> GameScene::Current() { return dynamic_cast<GameScene*>(ui::Scenes::Current()); }

}  // namespace game
