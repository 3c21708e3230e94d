#pragma once

#include <array>
#include <vector>

#include "city/art/Props.h"
#include "engine/world/Prefab.h"

namespace game::art {

/// The city is a square of this many blocks a side, around the world's origin.
inline constexpr int kCityBlocks = 8;

/// The middle of a block; columns count along x and rows along z.
Vec3 BlockCentre(int column, int row, int blocks = kCityBlocks);

/// The island under the city, in pieces so that those off the screen are not drawn. The open sea is left
/// to the background.
std::vector<world::Prefab::Shape> CityLandscape();

/// A contract's van, and where the vans wait along the street, from the middle of the warehouse's block.
void DeliveryVan(MeshBuilder& m);
inline constexpr std::array<Vec3, 8> kVanStands{{{-6.5f, 0, 7.15f},
                                                 {6.5f, 0, 5.85f},
                                                 {-2.6f, 0, 5.85f},
                                                 {-19.5f, 0, 5.85f},
                                                 {10.4f, 0, 7.15f},
                                                 {-15.6f, 0, 7.15f},
                                                 {19.5f, 0, 5.85f},
                                                 {-32.5f, 0, 7.15f}}};

/// A small finished town on its island.
void ShowcaseIsland(MeshBuilder& m);

/// The tiles that the street tools lay, each 4 m square. A straight street runs along z.
enum class StreetTile { Paving, Straight, Corner, Junction, Crossroads };
void Street(MeshBuilder& m, StreetTile tile);

}  // namespace game::art
