#pragma once

#include "engine/world/Mesh.h"

/// The city's models, each a function that adds its solids to a mesh. A plot's model stands on a 10 m pad
/// around the origin; the camera sees its front (+z) on the left and its side (+x) on the right.
namespace game::art {

using world::Rgb;

inline constexpr Rgb kLawn = 0x9CDB5E;
inline constexpr Rgb kWildGrass = 0x7DBB5A;
inline constexpr Rgb kBush = 0x5DBE45;
inline constexpr Rgb kBlossom = 0xFFA8C5;
inline constexpr Rgb kSoil = 0xA9713F;
inline constexpr Rgb kSand = 0xFBE7B2;
inline constexpr Rgb kDust = 0xEBCF95;
inline constexpr Rgb kRock = 0xB9C0C9;
inline constexpr Rgb kWater = 0x55CBEE;
inline constexpr Rgb kSea = 0x2FAEE6;

inline constexpr Rgb kRoad = 0x8E9AAE;
inline constexpr Rgb kRoadPaint = 0xD9E0EA;
inline constexpr Rgb kKerb = 0xF6F0E1;
inline constexpr Rgb kPaving = 0xE6DFCF;
inline constexpr Rgb kConcrete = 0xD5D8DC;

inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kChalk = 0xF5F7FA;
inline constexpr Rgb kCream = 0xFFF3D6;
inline constexpr Rgb kPlaster = 0xF3E7D3;
inline constexpr Rgb kBrick = 0xD9714E;
inline constexpr Rgb kWood = 0x94623A;
inline constexpr Rgb kTimber = 0xD9A05B;
inline constexpr Rgb kSteel = 0xAEB6C2;
inline constexpr Rgb kSlate = 0x55657D;
inline constexpr Rgb kIron = 0x3F4A5E;
inline constexpr Rgb kBlack = 0x2C3140;
inline constexpr Rgb kGlass = 0x62C4F5;
inline constexpr Rgb kPaleGlass = 0xBFE9FF;
inline constexpr Rgb kDeepGlass = 0x3A86CF;

inline constexpr Rgb kRed = 0xF0564A;
inline constexpr Rgb kOrange = 0xF59A2E;
inline constexpr Rgb kGold = 0xFFC933;
inline constexpr Rgb kGreen = 0x3FB950;
inline constexpr Rgb kTeal = 0x26B5A6;
inline constexpr Rgb kBlue = 0x3D8FE0;
inline constexpr Rgb kNavy = 0x2F4A7B;
inline constexpr Rgb kViolet = 0x9B6FE0;
inline constexpr Rgb kPink = 0xF76FA8;

}  // namespace game::art
