#pragma once

namespace game {

/// Tells the engine of the game's templates, scenes and pictures. Call it once, before the stage is made.
void InstallGame();

}  // namespace game
