/*
 * Forwards the listing to the engine, which keeps its prefab header out of VornUtils.h.
 */
#include "shell/VornUtils.h"

#include "engine/world/Prefab.h"

namespace game::VornUtils {

std::vector<std::string> GetFileList(const std::string& dirName) { return world::Prefabs::List(dirName); }

}  // namespace game::VornUtils
