#pragma once

#include <string>

namespace game {

/// Warns of what automatic buying may cost: by a box while `msgFirst`, which that clears, and otherwise by a
/// toast. Beginners always get the toast, so that no box stands in their guide's way.
void ShowStockWarning(const std::string& text, bool& msgFirst);

}  // namespace game
