#pragma once

namespace game {

/// Registers the buildings' 3D templates and pictures, and the start scene's island. Nothing is built or
/// painted until it is shown.
void DefineCityAssets();

}  // namespace game
