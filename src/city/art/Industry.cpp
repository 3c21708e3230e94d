/*
 * Builds the industrial plot models by adding coloured solids to the caller's mesh, measured from
 * the plot's centre with y 0 at the top of the pad. A plant lays its pad first; one with a hall
 * then passes the Block from Walls to the roof, window and door functions, so those follow when
 * the walls change, while plain numbers beside them do not. The staged plants test separate
 * thresholds, so a later stage keeps what earlier ones added. The oil rig's arm is built around
 * its hinge, apart from the rig, so that it can be turned on its own.
 */
#include <array>

#include "city/art/Models.h"

namespace game::art {
namespace {

// Each ring starts at the height and radius where the one below ends, with joints at 2, 3.4 and
// 3.9, so changing one ring means changing its neighbour. The scale covers the smoke as well,
// which keeps it at the mouth whatever the size.
void CoolingTower(MeshBuilder& m, Vec2 at, float size) {
  constexpr int kSides = 12;
  m.At({.position = {at.x, 0, at.y}, .scale = {size, size, size}}, [&] {
    m.Cone({}, 1.9f, 2, 1.35f, kChalk, kSides);
    m.Cone({0, 2, 0}, 1.35f, 1.4f, 1.2f, kChalk, kSides);
    m.Cone({0, 3.4f, 0}, 1.2f, 0.5f, 1.24f, kRed, kSides);
    m.Cone({0, 3.9f, 0}, 1.24f, 0.6f, 1.35f, kChalk, kSides);
    m.Flat(Circle({}, 1.12f, kSides), 4.52f, kSlate);
    Smoke(m, {0, 4.4f, 0});
  });
}

/// A lightning bolt on a front wall.
void Bolt(MeshBuilder& m, Vec2 centre, float z) {
  // Multiplying both coordinates by -1 gives the second triangle as a half turn of the first about
  // the centre. Flipping only one coordinate would reverse the order in which its corners run.
  for (const float side : {-1.f, 1.f}) {
    m.OnFront({centre + Vec2{0.25f, 0.8f} * side, centre + Vec2{-0.5f, -0.15f} * side,
               centre + Vec2{0.08f, -0.15f} * side},
              z, kGold);
  }
}

void Column(MeshBuilder& m, Vec2 at, float radius, float height) {
  m.Cylinder({at.x, 0, at.y}, radius, height, 0xDDE4EC);
  m.Cone({at.x, height, at.y}, radius, 0.45f, 0.15f, kSteel);
  // The levels are shares of the height, so the rings spread out on a taller column: at 6.2 m the
  // lowest sits at 2.17.
  for (const float level : {0.35f, 0.62f, 0.88f})
    m.Cylinder({at.x, height * level, at.y}, radius + 0.22f, 0.16f, kOrange);
}

// The widening cone, the teal belt and the dome meet at radius 1.15, which makes them read as one
// ball on a foot.
void GasSphere(MeshBuilder& m, Vec2 at) {
  m.Cone({at.x, 0, at.y}, 0.8f, 0.5f, 0.7f, kSlate, 12);
  m.Cone({at.x, 0.5f, at.y}, 0.7f, 0.6f, 1.15f, kChalk, 12);
  m.Cylinder({at.x, 1.1f, at.y}, 1.15f, 0.35f, kTeal, 12);
  m.Dome({at.x, 1.45f, at.y}, 1.15f, kChalk);
}

void SolarPanel(MeshBuilder& m, Vec3 at) {
  m.At(at, 0, [&] {
    // Height falls by 0.35 per metre towards the front: the back edge at z -0.8 is at 0.73 and the
    // front edge at 0.17.
    const auto slope = [](float z, float lift) { return 0.45f - 0.35f * z + lift; };
    const auto sheet = [&](float left, float right, float reach, float lift, Rgb colour) {
      m.Sheet({{left, slope(-reach, lift), -reach},
               {right, slope(-reach, lift), -reach},
               {right, slope(reach, lift), reach},
               {left, slope(reach, lift), reach}},
              colour);
    };
    sheet(-1, 1, 0.8f, 0, kWhite);
    // The two blue sheets lie 0.02 above the white one and stop short of its edges, which leaves a
    // white frame and a bar down the middle.
    sheet(-0.92f, -0.04f, 0.72f, 0.02f, 0x2F5FB8);
    sheet(0.04f, 0.92f, 0.72f, 0.02f, 0x2F5FB8);
  });
}

void Aeroplane(MeshBuilder& m, Vec2 at) {
  m.At({at.x, 0, at.y}, 0, [&] {
    m.Pipe({0, 0.75f, -1.3f}, {0, 0.75f, 1.2f}, 0.38f, kWhite);
    m.Ball({0, 0.75f, 1.25f}, 0.4f, kRed);
    m.Box({0, 1.1f, 0.4f}, {3.6f, 0.1f, 0.8f}, kRed);
    m.Box({0, 0.9f, -1.2f}, {1.5f, 0.08f, 0.45f}, kRed);
    m.Box({0, 1, -1.2f}, {0.1f, 0.7f, 0.5f}, kRed);
    // The block stands on the ground and reaches 0.4, just into the body, whose underside is at
    // 0.75 - 0.38 = 0.37.
    m.Box({0, 0, 0.5f}, {0.9f, 0.4f, 0.3f}, kBlack);
  });
}

}  // namespace

// Stages 2 and 3 add parts, stage 4 enlarges both cooling towers, stage 5 raises the hall and puts
// a box on its roof, and stage 6 adds the chimney.
void PowerPlant(MeshBuilder& m, int stage) {
  Pad(m, kConcrete);
  CoolingTower(m, {-2.5f, -2.4f}, stage > 3 ? 1.1f : 0.95f);
  const Block hall = Walls(m, {-1.4f, 0, 2.2f}, {5.4f, stage > 4 ? 2.6f : 2.1f, 3.2f}, kPlaster);
  FlatRoof(m, hall, kBlue, 0xBFD9F2);
  m.OnFront(Pane({-2.9f, 0.15f}, {1.5f, 1.8f}), hall.Front(), kNavy);
  // The bolt's height of 1.05 is the middle of the door, 0.15 + 1.8 / 2, and the extra 0.02 keeps
  // it in front of the door's surface.
  Bolt(m, {-2.9f, 1.05f}, hall.Front() + 0.02f);
  // The foot at 0.7 matches the sill of the side windows below, so the panes line up around the
  // corner.
  for (const float x : {-1.1f, 0.3f}) m.OnFront(Pane({x, 0.7f}, {1, 1}), hall.Front(), kGlass);
  Glaze(m, hall, {.side = 2, .sill = 0.7f});
  if (stage > 1) {
    for (const float z : {1.4f, 3.f}) {
      m.Box({3.2f, 0, z}, {1.3f, 1, 1.1f}, kGold);
      for (const float x : {2.85f, 3.55f}) m.Cone({x, 1, z}, 0.16f, 0.55f, 0.08f, kIron, 5);
    }
  }
  if (stage > 2) CoolingTower(m, {1.8f, -2.4f}, stage > 3 ? 1 : 0.8f);
  // FlatRoof adds a slab 0.3 thick, so the box starts on top of it, at 2.6 + 0.3 = 2.9.
  if (stage > 4) m.Box({-1.6f, hall.Top() + 0.3f, 2.2f}, {3, 0.5f, 1.2f}, kChalk);
  if (stage > 5) Chimney(m, {3.9f, -0.3f}, 6.4f);
}

void Refinery(MeshBuilder& m, int stage) {
  Pad(m, kConcrete);
  Column(m, {-2.9f, -2.8f}, 0.85f, 6.2f);
  Column(m, {-0.7f, -3.1f}, 0.6f, 4.6f);
  // Both ends lie inside the columns, which hides them; moving a column means moving the pipe.
  m.Pipe({-2.9f, 3, -2.9f}, {-0.7f, 3, -2.9f}, 0.18f, kRed);
  Tank(m, {-2.7f, 2.5f}, 1.5f, 2, kOrange);
  m.Pipe({-2.7f, 0.9f, -2.4f}, {-2.7f, 0.9f, 1.4f}, 0.22f, kGold);
  m.Pipe({-2.7f, 0.9f, -0.6f}, {3.6f, 0.9f, -0.6f}, 0.22f, kGold);
  for (const float x : {-1.2f, 1.2f, 3.4f}) m.Box({x, 0, -0.6f}, {0.25f, 0.8f, 0.6f}, kSlate);
  m.Cone({3.7f, 0, -3.6f}, 0.35f, 5, 0.2f, kRed, 6);
  // The flame starts at 5, the top of the stack, widens for 0.45 and then narrows to a point at
  // 6.45.
  m.Shadowless([&] {
    m.Cone({3.7f, 5, -3.6f}, 0.15f, 0.45f, 0.45f, kOrange, 6);
    m.Cone({3.7f, 5.45f, -3.6f}, 0.45f, 1, 0, kGold, 6);
  });
  Barrels(m, {{0.2f, 3.7f}, {1.1f, 3.8f}}, kBlue);
  if (stage > 1) GasSphere(m, {2.8f, 1.6f});
  if (stage > 2) Column(m, {1.5f, -2.8f}, 0.75f, 5.4f);
}

void FoodPlant(MeshBuilder& m) {
  Pad(m, kConcrete);
  const Block hall = Walls(m, {-0.3f, 0, 0}, {7.2f, 2.6f, 4.6f}, kPlaster);
  Band(m, hall, 0, 0.6f, kBrick);
  SawtoothRoof(m, hall, 3, kPlaster, kBlue);
  Glaze(m, hall, {.front = 3, .side = 2, .size = {1.6f, 1}, .sill = 1.1f});
  // The door hides one window. Three windows on a 7.2 m front centred on -0.3 fall at x -2.7, -0.3
  // and 2.1, and the door stands at -2.7, wider than the glass and a little higher than its top at
  // 2.1. RollerDoor draws 0.03 off the wall, in front of the glass at 0.02.
  RollerDoor(m, {-2.7f, 0, hall.Front()}, {1.8f, 2.15f}, kSlate);
  Chimney(m, {0.4f, -3.4f}, 6);
  Chimney(m, {2.5f, -3.4f}, 5.2f);
  // The smoke takes the place and height of the second chimney by number, so the two lines must
  // change together.
  Smoke(m, {2.5f, 5.2f, -3.4f});
  Crates(m, {{-3.6f, 0, 3.6f}, {-0.7f, 0, 3.6f}});
  Barrels(m, {{4, -1}, {4, 0}}, kGold);
}

void MaterialsPlant(MeshBuilder& m) {
  Pad(m, kDust);
  const Block hall = Walls(m, {-1.7f, 0, -1.6f}, {4.8f, 2.6f, 4.8f}, kBrick);
  GableRoof(m, hall, 1.3f, kBrick, kSlate);
  RollerDoor(m, {-1.7f, 0, hall.Front()}, {2.4f, 2.1f}, kIron);
  m.OnFront(Circle({-1.7f, 3}, 0.38f), hall.Front(), kCream);
  Glaze(m, hall, {.side = 3, .size = {0.8f, 0.9f}, .framed = true});
  Lattice(m, {3, 0, -2.8f}, 0.85f, 2.4f, 0.85f, kSlate);
  m.Cone({3, 1.5f, -2.8f}, 0.25f, 1.1f, 1.2f, kGold);
  m.Cylinder({3, 2.6f, -2.8f}, 1.2f, 2.4f, kGold);
  m.Cone({3, 5, -2.8f}, 1.2f, 0.4f, 0.3f, kChalk);
  // The beam runs from inside the gold cylinder to a point just under the hall's roof, which is
  // about 3.3 high at x -0.6, so neither end shows.
  m.Beam({3, 4.6f, -2.8f}, {-0.6f, 3.2f, -2.8f}, 0.45f, kSteel);
  // Only the first entry names its type; the list gets its element type from it.
  for (const Vec3 stack : {Vec3{2.4f, 0, 0.4f}, {3.7f, 0, 0.4f}, {3.7f, 0, 1.8f}}) {
    m.Box(stack, {1.15f, 0.15f, 1.15f}, kWood);
    Band(m, Walls(m, stack + Vec3{0, 0.15f, 0}, {1, 0.9f, 1}, 0xE5603F), 0.42f, 0.06f, kCream);
  }
  // Here x holds the log's z and y its height, the order that OnSide takes. The upper two lie half
  // a pitch across, over the gaps between the lower three.
  for (const Vec2 log : {Vec2{2.5f, 0.35f}, {3.2f, 0.35f}, {3.9f, 0.35f}, {2.85f, 0.95f}, {3.55f, 0.95f}}) {
    m.Pipe({-4, log.y, log.x}, {-0.9f, log.y, log.x}, 0.36f, kWood, 6);
    m.OnSide(Circle(log, 0.26f, 6), -0.9f, 0xF3D5A0);
  }
}

void TextileMill(MeshBuilder& m) {
  constexpr std::array kCloth{kPink, kGold, kTeal, kBlue};
  Pad(m, kPaving);
  const Block mill = Walls(m, {-0.6f, 0, -1.5f}, {7, 3.6f, 4.4f}, 0xFFE6E0);
  SawtoothRoof(m, mill, 4, 0xFFE6E0, kViolet);
  Glaze(m, mill, {.front = 5, .side = 3, .size = {0.75f, 0.9f}, .sill = 0.6f, .floors = 2, .framed = true});
  // The door covers the middle of the five ground-floor windows, which also falls at x -0.6. Its
  // 0.04 must stay above the 0.02 that Glaze gives the glass.
  m.OnFront(Pane({-0.6f, 0}, {1.2f, 1.7f}), mill.Front() + 0.04f, kViolet);
  for (int i = 0; i < std::ssize(kCloth); ++i) {
    // The pitch of 0.95 leaves 0.05 between rolls 0.9 thick.
    const float x = -3.8f + i * 0.95f;
    m.Pipe({x, 0.45f, 2}, {x, 0.45f, 4.1f}, 0.45f, kCloth.at(i));
    m.OnFront(Circle({x, 0.45f}, 0.15f, 6), 4.1f, kWhite);
  }
  // A giant reel of thread.
  m.Cylinder({3.2f, 0, 2.2f}, 1.05f, 0.25f, kTimber);
  m.Cylinder({3.2f, 0.25f, 2.2f}, 0.8f, 1.5f, kPink);
  m.Cylinder({3.2f, 1.75f, 2.2f}, 1.05f, 0.25f, kTimber);
  m.Flat(Circle({3.2f, 2.2f}, 0.25f, 6), 2.02f, kWood);
}

void ElectronicsPlant(MeshBuilder& m) {
  Pad(m, kLawn);
  m.Ground(Rectangle({0, 3}, {9.2f, 1.8f}), kConcrete);
  const Block hall = Walls(m, {-1.6f, 0, -1.1f}, {5.2f, 2.6f, 5.6f}, kChalk);
  FlatRoof(m, hall, kTeal, 0xDDE4EC);
  Band(m, hall, 1.2f, 0.8f, kGlass);
  // At 0.03 the door lies in front of the glass band, which runs across the wall at 0.01 and ends
  // at the same height, 2.
  m.OnFront(Pane({-2.4f, 0}, {1.5f, 2}), hall.Front() + 0.03f, kDeepGlass);
  // The rectangle serves only for its four corners, each the middle of a panel. They are 2.3 apart
  // across and 2.4 in depth, enough for panels of 2 by 1.6.
  for (const Vec2 at : Rectangle({-1.6f, -1.1f}, {2.3f, 2.4f}))
    SolarPanel(m, {at.x, hall.Top() + 0.3f, at.y});
  const Block tower = Walls(m, {2.6f, 0, -1.9f}, {3, 4.8f, 4}, kChalk);
  FlatRoof(m, tower, kTeal, 0xDDE4EC);
  Glaze(m, tower, {.side = 1, .size = {3.2f, 0.7f}, .floors = 3, .floorHeight = 1.3f});
  // A chip with its pins.
  for (const float pin : {-0.5f, 0.f, 0.5f}) {
    // Each strip runs right through the chip, and the navy square drawn in front hides its middle.
    // What shows is 0.35 at either end: (2.3 - 1.6) / 2.
    m.OnFront(Rectangle({2.6f + pin, 3.2f}, {0.22f, 2.3f}), tower.Front(), kGold);
    m.OnFront(Rectangle({2.6f, 3.2f + pin}, {2.3f, 0.22f}), tower.Front(), kGold);
  }
  m.OnFront(Rectangle({2.6f, 3.2f}, {1.6f, 1.6f}), tower.Front() + 0.02f, kNavy);
  m.OnFront(Rectangle({2.6f, 3.2f}, {0.7f, 0.7f}), tower.Front() + 0.04f, kTeal);
  // The mast's 5.1 is the tower's 4.8 plus the 0.3 of its roof and does not follow the wall
  // height.
  m.Cone({3, 5.1f, -2.6f}, 0.12f, 1.6f, 0.04f, kRed, 4);
  Van(m, {-2.6f, 0, 3}, 0, kTeal);
  Bush(m, {3.6f, 1.1f});
}

void AssemblyPlant(MeshBuilder& m) {
  Pad(m, kConcrete);
  const Block hangar = Walls(m, {-1.3f, 0, -1.9f}, {5.8f, 2.2f, 4.8f}, kChalk);
  BarrelRoof(m, hangar, 2.2f, kChalk, kRed);
  // BarrelRoof's front face stands 0.1 out from the wall, and the door at 2.5 is higher than the
  // 2.2 m walls, so it needs more than 0.1 to show over the roof's end.
  m.OnFront(Pane({-1.3f, 0}, {4.4f, 2.5f}), hangar.Front() + 0.13f, kGold);
  m.OnFront(Pane({-1.3f, 0}, {3.9f, 2.25f}), hangar.Front() + 0.15f, kIron);
  const Block annex = Walls(m, {2.9f, 0, -2.8f}, {2.6f, 2, 3}, kPlaster);
  FlatRoof(m, annex, kSlate, kSteel);
  Glaze(m, annex, {.front = 2, .side = 2, .size = {0.8f, 0.8f}, .sill = 0.8f});
  Aeroplane(m, {-2, 2.6f});
  Car(m, {3.1f, 0, -0.1f}, 0, kBlue);
  Car(m, {3.1f, 0, 1.4f}, 0, kGold);
  Car(m, {3.1f, 0, 2.9f}, 0, kTeal);
}

void OilRig(MeshBuilder& m) {
  const Vec3 pivot = kOilRigPivot.position;
  Pad(m, kDust);
  m.Box({pivot.x, 0, pivot.z}, {6.8f, 0.3f, 2.4f}, kSteel);
  for (const Vec2 leg : Rectangle({}, {2.2f, 1.6f})) {
    // A leg leans in until only a third of its z offset is left, so the feet at 0.8 either side
    // meet the axle at about 0.27, within its half length of 0.5.
    m.Beam({pivot.x + leg.x, 0.3f, pivot.z + leg.y}, pivot + Vec3{0, 0, leg.y / 3}, 0.24f, kIron);
  }
  // The crossbar's ends are worked out from the front legs: at height 1.8 these have come in to
  // about 0.6 from the middle and z 1.86. Moving the pivot's height or z calls for new numbers
  // here.
  m.Beam({pivot.x - 0.6f, 1.8f, 1.85f}, {pivot.x + 0.6f, 1.8f, 1.85f}, 0.18f, kIron);
  m.Pipe(pivot - Vec3{0, 0, 0.5f}, pivot + Vec3{0, 0, 0.5f}, 0.25f, kIron);
  m.Cylinder({-3.3f, 0.3f, pivot.z}, 0.35f, 0.6f, kIron);
  m.Cylinder({-3.3f, 0.9f, pivot.z}, 0.08f, 2.2f, kBlack, 4);
  m.Box({2, 0.3f, pivot.z}, {1.4f, 1, 1}, kBlue);
  m.Prism(Circle({2.1f, 1}, 0.65f, 8), 1.85f, 2.1f, kRed);
  for (const float x : {-0.3f, 2.8f}) Tank(m, {x, -2.8f}, 1.35f, 2.2f, kRed);
  Barrels(m, {{-3.5f, -2.8f}, {-2.7f, -3.3f}, {-3.4f, 3.6f}, {-2.5f, 3.7f}}, kIron);
}

void OilRigArm(MeshBuilder& m) {
  constexpr float kLevelAt = 25;  // the middle of the arm's swing
  // The right-hand turn comes first: the arm is drawn along x, swung to lie along z, and then
  // tilted about x. In the other order the tilt would only roll the arm about its own length.
  m.At({.rotation = world::Rotation::AboutX(-kLevelAt) * world::Rotation::AboutY(90)}, [&] {
    m.Beam({-2.6f, 0.2f, 0}, {2.3f, 0.2f, 0}, 0.55f, 0xFFB81F);
    // The outer corners keep 3.1 to 3.25 from the hinge, so the face stays nearly above the well
    // as the arm swings.
    m.Prism({{-2.4f, 1.1f}, {-3, 0.8f}, {-3.25f, 0}, {-2.95f, -1}, {-2.4f, -0.4f}}, -0.35f, 0.35f, kRed);
    m.Box({2.1f, -0.35f, 0}, {0.8f, 1, 0.8f}, kIron);
  });
}

void StillOilRig(MeshBuilder& m) {
  OilRig(m);
  // The 10 degrees work against the 25 built into the arm, which leaves the head 15 above level.
  m.At(kOilRigPivot * world::Transform{.rotation = world::Rotation::AboutX(10)}, [&] { OilRigArm(m); });
}

}  // namespace game::art
