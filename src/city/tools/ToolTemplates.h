#pragma once

#include <array>
#include <string>

#include "engine/world/Prefab.h"

/// The tools that prepare a city scene. The game itself uses none of them, so it links none.
namespace game {

/// Holds a folder of building templates for each of the codes.
inline const std::string kGeneratorBuildings = "Prefab/CityGenerator/Buildings/";
inline constexpr std::array<std::string_view, 11> kGeneratorFolders{"BB", "BBS", "BC", "BCS", "BK", "BR",
                                                                    "DC", "EB",  "EC", "MB",  "SB"};

/// Deals the city's building models out among those folders.
void DefineGeneratorBuildings();

/// Paving, straight street, corner, junction and crossroads.
std::array<const world::Prefab*, 5> GeneratorStreets();

}  // namespace game
