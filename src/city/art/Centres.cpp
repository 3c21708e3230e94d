/*
 * Models the five centre buildings from walls, roofs and small solids. Production, brand and sales
 * call HeadOffice for the same building in their own colours, then set an emblem on the roof point
 * it returns. Management and storage are built from the ground up. Parts are placed from the
 * middle of the plot with y upwards, and later parts take their places from the Block that Walls
 * returns.
 */
#include <array>

#include "city/art/Models.h"

namespace game::art {
namespace {

/// The head office that three of the centres share; returns the middle of its roof, where the emblem goes.
Vec3 HeadOffice(MeshBuilder& m, Rgb trim, Rgb deck) {
  Pad(m, kLawn);
  m.Ground(Rectangle({-0.5f, 3.1f}, {2.4f, 3}), kPaving);
  const Block office = Walls(m, {-0.5f, 0, -0.9f}, {6.4f, 3.8f, 5.2f}, kChalk);
  FlatRoof(m, office, trim, deck);
  Band(m, office, 1.75f, 0.3f, trim);
  // Two floors of 1.9 fill the wall's 3.8, so a change to either height needs the other changed
  // too.
  Glaze(m, office,
        {.front = 4,
         .side = 3,
         .size = {1.15f, 1},
         .sill = 0.5f,
         .floors = 2,
         .floorHeight = 1.9f,
         .glass = 0x4AA8E8});
  // Set slightly in front of the wall; in the same plane the two surfaces would flicker.
  m.OnFront(Pane({-0.5f, 0}, {2.8f, 1.7f}), office.Front() + 0.04f, kDeepGlass);
  m.Box({-0.5f, 1.7f, office.Front() + 0.5f}, {3.2f, 0.25f, 1}, trim);
  Tree(m, {-3.7f, 3.4f}, 0.7f);
  Tree(m, {3.8f, -3.4f}, 0.7f);
  Bush(m, {3.7f, 0.6f});
  return {office.base.x, office.Top() + 0.3f, office.base.z};
}

/// Builds an emblem once for each of its points, turned about its middle.
void Radiate(MeshBuilder& m, Vec3 middle, int points, const std::function<void()>& point) {
  // Each turn draws the same point in the emblem's own coordinates. The float 360 keeps the
  // division exact for counts that do not divide 360; five points stand 72 degrees apart.
  for (int i = 0; i < points; ++i) m.At({middle, world::Rotation::AboutZ(360.f * i / points)}, point);
}

}  // namespace

void ManagementCentre(MeshBuilder& m) {
  constexpr Rgb kStone = 0xF7DFAE;
  Pad(m, kPaving);
  const Block base = Walls(m, {-0.3f, 0, -0.6f}, {7, 2.6f, 5.8f}, kStone);
  FlatRoof(m, base, kWhite, 0xD9C39A);
  Glaze(m, base, {.front = 5, .side = 4, .size = {0.7f, 1.5f}, .sill = 0.5f, .glass = kDeepGlass});
  m.OnFront(Pane({-0.3f, 0}, {1.5f, 2.1f}), base.Front() + 0.04f, kWood);
  // Each storey starts at the top of the one below, at 2.6 and then 5.6, so changing a height
  // carries along everything above it.
  const Block shaft = Walls(m, {-0.5f, base.Top(), -0.9f}, {3.8f, 3, 3.6f}, kStone);
  FlatRoof(m, shaft, kWhite, 0xD9C39A);
  Glaze(m, shaft,
        {.front = 3,
         .side = 3,
         .size = {0.6f, 0.85f},
         .sill = 0.65f,
         .floors = 2,
         .floorHeight = 1.2f,
         .glass = kDeepGlass});
  const Block clock = Walls(m, {-0.5f, shaft.Top(), -0.9f}, {2.3f, 2.2f, 2.3f}, kStone);
  HipRoof(m, clock, 1.7f, kTeal);
  // The clock block ends at 7.8, which puts the dial's middle at 6.75 and keeps its radius of 0.72
  // within the wall.
  const float dial = clock.Top() - 1.05f;
  m.OnFront(Circle({-0.5f, dial}, 0.72f, 12), clock.Front(), kWhite);
  // On the side face the first coordinate is z, so -0.9 here is the block's z, as -0.5 above is
  // its x.
  m.OnSide(Circle({-0.9f, dial}, 0.72f, 12), clock.Side(), kWhite);
  for (const Vec2 hand : {Vec2{0.12f, 0.55f}, {0.42f, 0.12f}}) {
    // Adding half the hand's size makes the given point its lower left corner. That lies 0.06
    // before the dial's middle both ways, so the two hands, 0.12 thick, cross exactly there.
    m.OnFront(Rectangle(Vec2{-0.56f, dial - 0.06f} + hand / 2, hand), clock.Front() + 0.02f, kNavy);
    m.OnSide(Rectangle(Vec2{-0.96f, dial - 0.06f} + hand / 2, hand), clock.Side() + 0.02f, kNavy);
  }
  Flag(m, {-3.9f, 0, 3.6f}, 3, kRed);
  Tree(m, {4, -3.8f}, 0.65f);
}

void ProductionCentre(MeshBuilder& m) {
  const Vec3 hub = HeadOffice(m, kOrange, 0xFBE3C2) + Vec3{0, 1.7f, 0};
  m.Prism(Circle({hub.x, hub.y}, 1.35f, 16), hub.z - 0.3f, hub.z + 0.3f, kOrange);
  Radiate(m, hub, 8, [&] {
    // A tooth starts at 1.2, inside the wheel's radius of 1.35, so no gap shows. Its depth of 0.29
    // against 0.3 keeps its faces out of the wheel's planes.
    m.Prism({{-0.38f, 1.2f}, {0.38f, 1.2f}, {0.26f, 1.8f}, {-0.26f, 1.8f}}, -0.29f, 0.29f, kOrange);
  });
  m.OnFront(Circle({hub.x, hub.y}, 0.85f, 12), hub.z + 0.3f, kCream);
  m.OnFront(Circle({hub.x, hub.y}, 0.45f, 12), hub.z + 0.32f, kSlate);
}

void BrandCentre(MeshBuilder& m) {
  const Vec3 roof = HeadOffice(m, kViolet, 0xE3DAF7);
  m.Cone(roof, 1.1f, 0.5f, 0.8f, kViolet);
  Radiate(m, roof + Vec3{0, 2.05f, 0}, 5, [&] {
    // One kite-shaped point of the star. Its shoulders lie about 36 degrees off its axis, half of
    // the 72 between points, so neighbours meet edge to edge.
    m.Prism({{0, 0}, {0.53f, 0.73f}, {0, 2}, {-0.53f, 0.73f}}, -0.25f, 0.25f, kGold);
  });
}

void SalesCentre(MeshBuilder& m) {
  constexpr std::array kBars{kBlue, kTeal, kGold, kRed};
  const Vec3 roof = HeadOffice(m, kGreen, 0xD5F0CF);
  // Along the screen's horizontal, so that the bars are seen to rise.
  for (int i = 0; i < std::ssize(kBars); ++i) {
    // Runs from -1.5 to 1.5 and so centres four bars on the roof; another number of bars needs
    // another offset. Their heights are 0.9, 1.7, 2.5 and 3.3.
    const float along = i - 1.5f;
    m.Box(roof + Vec3{along * 1.1f, 0, along * -0.9f}, {0.95f, 0.9f + i * 0.8f, 0.95f}, kBars.at(i));
  }
}

void StorageCentre(MeshBuilder& m) {
  Pad(m, kConcrete);
  const Block depot = Walls(m, {-1.8f, 0, -1.2f}, {4.8f, 3.2f, 6}, kChalk);
  BarrelRoof(m, depot, 1.5f, kChalk, kTeal);
  for (const float x : {-2.9f, -0.7f}) RollerDoor(m, {x, 0, depot.Front()}, {1.7f, 2.3f}, kOrange);
  Glaze(m, depot, {.side = 4, .size = {1, 0.5f}, .sill = 2.4f});
  Container(m, {2.1f, 0, -2.4f}, kBlue);
  Container(m, {3.5f, 0, -2.4f}, kRed);
  // Stacked on the two before it, midway between their places at 2.1 and 3.5.
  Container(m, {2.8f, 1.2f, -2.4f}, kGold);
  Container(m, {3.4f, 0, 1.6f}, kOrange);
  // The legs of a crane over the containers. They end at 4.6, where the beam starts, and the beam
  // runs from 0.85 to 4.65 to cover both.
  for (const float x : {1.1f, 4.45f}) m.Box({x, 0, -0.5f}, {0.28f, 4.6f, 0.4f}, kGold);
  m.Box({2.75f, 4.6f, -0.5f}, {3.8f, 0.4f, 0.55f}, kGold);
  // The cable hangs from the beam's underside at 4.6 down to 3.6. The first of the crates shares
  // its x and z, so move them together.
  m.Box({2.8f, 3.6f, -0.5f}, {0.08f, 1, 0.08f}, kBlack);
  Crates(m, {{2.8f, 2.8f, -0.5f}, {-3.6f, 0, 3.4f}, {-2.6f, 0, 3.6f}});
}

}  // namespace game::art
