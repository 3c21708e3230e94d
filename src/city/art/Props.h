#pragma once

#include <initializer_list>

#include "city/art/Palette.h"
#include "engine/world/MeshBuilder.h"

/// The parts that the models share.
namespace game::art {

using world::Circle;
using world::MeshBuilder;
using world::Outline;
using world::Rectangle;
using world::RoundedRectangle;
using world::Vec2;
using world::Vec3;

inline constexpr float kPadSize = 10.2f;
/// From one plot to the next; the street takes what the pads leave.
inline constexpr float kPlotPitch = 13;
inline constexpr float kRoadLevel = -0.2f;
inline constexpr float kSeaLevel = -0.9f;

/// The walls of a building: a box, and the roofs and windows that fit it.
struct Block {
  Vec3 base;
  Vec3 size;

  float Top() const { return base.y + size.y; }
  float Front() const { return base.z + size.z / 2; }
  float Side() const { return base.x + size.x / 2; }
};

/// Evenly spaced windows on the two walls that the camera sees.
struct Windows {
  int front = 0;
  int side = 0;
  Vec2 size{1, 1};
  /// The height of the lowest sill above the block's base.
  float sill = 1;
  int floors = 1;
  float floorHeight = 1.5f;
  Rgb glass = kGlass;
  bool framed = false;
};

/// An upright rectangle, placed by the middle of its lower edge.
Outline Pane(Vec2 foot, Vec2 size);

void Pad(MeshBuilder& m, Rgb surface);
Block Walls(MeshBuilder& m, Vec3 base, Vec3 size, Rgb colour);
/// A stripe around the walls, from a height above their base.
void Band(MeshBuilder& m, const Block& block, float from, float height, Rgb colour);
void Glaze(MeshBuilder& m, const Block& block, const Windows& windows);
void FlatRoof(MeshBuilder& m, const Block& block, Rgb rim, Rgb deck);
/// A pitched roof whose gable looks to the front.
void GableRoof(MeshBuilder& m, const Block& block, float height, Rgb gable, Rgb tiles);
/// A pitched roof whose gable looks to the side.
void SideGableRoof(MeshBuilder& m, const Block& block, float height, Rgb gable, Rgb tiles);
void HipRoof(MeshBuilder& m, const Block& block, float height, Rgb tiles);
void SawtoothRoof(MeshBuilder& m, const Block& block, int teeth, Rgb wall, Rgb tiles);
/// A half-round roof whose arch looks to the front.
void BarrelRoof(MeshBuilder& m, const Block& block, float height, Rgb gable, Rgb tiles);
/// Stripes along the front wall, with their lower edge at `height`.
void Awning(MeshBuilder& m, const Block& block, float height, Rgb colour);
void RollerDoor(MeshBuilder& m, Vec3 foot, Vec2 size, Rgb colour);

void Tree(MeshBuilder& m, Vec2 at, float size = 1);
void Tree(MeshBuilder& m, Vec2 at, float size, Rgb leaves);
void Pine(MeshBuilder& m, Vec2 at, float size = 1);
void Bush(MeshBuilder& m, Vec2 at, float radius = 0.55f, Rgb colour = kBush);
void Fence(MeshBuilder& m, Vec2 from, Vec2 to, Rgb colour);
void Parasol(MeshBuilder& m, Vec2 at, Rgb colour);
void Flag(MeshBuilder& m, Vec3 foot, float height, Rgb colour);

void Chimney(MeshBuilder& m, Vec2 at, float height);
void Smoke(MeshBuilder& m, Vec3 from);
void Tank(MeshBuilder& m, Vec2 at, float radius, float height, Rgb stripe);
void Crates(MeshBuilder& m, std::initializer_list<Vec3> bases);
void Barrels(MeshBuilder& m, std::initializer_list<Vec2> places, Rgb colour);
/// A shipping container that lies along z.
void Container(MeshBuilder& m, Vec3 base, Rgb colour);
/// Four legs that lean together, with a ring of braces at each level.
void Lattice(MeshBuilder& m, Vec3 base, float spread, float height, float topSpread, Rgb colour);

/// Vehicles head along +x before they are turned.
void Car(MeshBuilder& m, Vec3 at, float degrees, Rgb colour);
void Van(MeshBuilder& m, Vec3 at, float degrees, Rgb colour);
void Sailboat(MeshBuilder& m, Vec2 at, float degrees, Rgb jib);
void CargoShip(MeshBuilder& m, Vec2 at, float degrees);

}  // namespace game::art
