#pragma once

#include <string>
#include <typeindex>

namespace game {

/// A class's name without its namespaces, such as "BuildPanel". The text lives for the whole run.
const std::string& TypeName(std::type_index type);

}  // namespace game
