#pragma once

#include <vector>

#include "engine/world/Object.h"

namespace game::world {

/// Every pickable object that the camera sees at a point of the view plane, the nearest first.
std::vector<Object*> RaycastAll(Object& root, Vec2 onPlane);

}  // namespace game::world
