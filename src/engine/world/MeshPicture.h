#pragma once

#include <string>

#include "engine/world/Prefab.h"

namespace game::world {

/// Defines a picture of that many pixels, which the model fills. It is built and painted when first shown.
void DefinePicture(const std::string& path, Prefab::Shape shape, Vec2 size);

}  // namespace game::world
