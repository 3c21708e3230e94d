#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace game::test {

/// What is wrong with a view as it is shown now: controls that no template binds, texts that are cut, stick
/// out or overlap, markup shown raw, and tap areas too small for a finger.
std::vector<std::string> Defects(const ui::Node& view);

}  // namespace game::test
