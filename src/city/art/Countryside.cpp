/*
 * Models the farms, the waterworks, the mine and the plots that hold no building, out of simple
 * solids. Positions count from the middle of the plot with y upwards, so the second number of a
 * ground Vec2 is a z. Helpers with an `at` or `centre` can be placed anywhere, while Barn has a
 * fixed place. Where a model takes a stage, the first stage is the base, and a later one adds
 * parts or enlarges them.
 */
#include "city/art/Models.h"

namespace game::art {
namespace {

void AppleTree(MeshBuilder& m, Vec2 at) {
  m.Ground(Circle(at, 0.8f, 8), 0xB98550);
  Tree(m, at, 0.92f, 0x4DB648);
  m.Shadowless([&] {
    for (const Vec3 apple :
         {Vec3{0.75f, 1.9f, 0.45f}, {-0.2f, 1.7f, 0.9f}, {0.15f, 2.45f, 0.45f}, {0.8f, 1.5f, -0.35f}}) {
      // The apples are offsets from the tree's foot, so they move with `at`, but they do not
      // follow the crown if its size changes.
      m.Berry(Vec3{at.x, 0, at.y} + apple, 0.25f, 0xFF4B3E);
    }
  });
}

void WheatField(MeshBuilder& m, Vec2 centre, int rows, float length) {
  constexpr float kRow = 0.8f;
  m.Ground(Rectangle(centre, {rows * kRow + 0.1f, length + 0.4f}), kSoil);
  for (int i = 0; i < rows; ++i) {
    // Centres the rows on the field: five of them lie at -1.6, -0.8, 0, 0.8 and 1.6. Dividing by a
    // float keeps the half step that an even number of rows needs.
    const Vec2 row = centre + Vec2{(i - (rows - 1) / 2.f) * kRow, 0};
    // Narrower at the top than at the foot, and coloured by turns, so that the rows stay distinct.
    m.Loft(Rectangle(row, {0.6f, length}), 0, Rectangle(row, {0.42f, length - 0.1f}), 0.6f,
           i % 2 ? 0xFFD749 : 0xF9C531);
  }
}

void VegetableBed(MeshBuilder& m, Vec2 centre) {
  m.Ground(Rectangle(centre, {3.8f, 3.4f}), kSoil);
  m.Shadowless([&] {
    for (int i = 0; i < 4; ++i) {
      for (int row = -1; row <= 1; ++row) {
        // Four plants to a row, from -1.35 to 1.35 about the centre. The middle row, where `row`
        // is 0, has the other colour.
        m.Berry({centre.x - 1.35f + i * 0.9f, 0.25f, centre.y + row * 1.05f}, 0.48f,
                row ? 0x55BE45 : 0xFF8F2E);
      }
    }
  });
}

void Barn(MeshBuilder& m) {
  constexpr Rgb kBoards = 0xE5503F;
  const Block barn = Walls(m, {-2.1f, 0, -2.2f}, {3.6f, 2.5f, 3.8f}, kBoards);
  GableRoof(m, barn, 1.6f, kBoards, 0x7F9CCB);
  m.OnFront(Pane({-2.1f, 0}, {1.9f, 1.9f}), barn.Front(), kWhite);
  // Smaller than the white pane behind it, which leaves a frame of 0.175 at each side and 0.18 at
  // the top.
  m.OnFront(Pane({-2.1f, 0}, {1.55f, 1.72f}), barn.Front() + 0.02f, 0xB5372C);
  // Two beams from opposite feet cross over the door. The barn's front is at -2.2 + 1.9 = -0.3, so
  // at -0.2 they stand just before it.
  for (const float side : {-0.75f, 0.75f})
    m.Beam({-2.1f + side, 0, -0.2f}, {-2.1f - side, 1.7f, -0.2f}, 0.13f, kWhite);
  // Starts above the walls' 2.5, so it sits in the gable.
  m.OnFront(Pane({-2.1f, 2.6f}, {0.7f, 0.7f}), barn.Front(), kWhite);
  Glaze(m, barn, {.side = 2, .size = {0.8f, 0.8f}, .glass = kWhite});
}

void Silo(MeshBuilder& m, Vec2 at, float height) {
  m.Cylinder({at.x, 0, at.y}, 1.05f, height, 0xEDF1F5);
  // Hoops at one and two thirds of the height, 1.3 and 2.6 for a silo of 3.9. Their radius is 0.04
  // larger than the wall's, or they would vanish inside it.
  for (const float hoop : {height / 3, height * 2 / 3})
    m.Cylinder({at.x, hoop, at.y}, 1.09f, 0.16f, 0xB7C3D1);
  m.Cone({at.x, height, at.y}, 1.2f, 1, 0.1f, kBlue);
}

void Cow(MeshBuilder& m, Vec2 at, float degrees) {
  // The cow is built about its own origin with its head towards +x, then turned and moved as a
  // whole.
  m.At({at.x, 0, at.y}, degrees, [&] {
    m.Box({0, 0.4f, 0}, {1.4f, 0.7f, 0.7f}, kWhite);
    // The patch is a box through the body, a little wider and higher than it, so that it shows on
    // both flanks and on the back.
    m.Box({-0.25f, 0.65f, 0}, {0.45f, 0.48f, 0.75f}, kBlack);
    m.Box({0.85f, 0.8f, 0}, {0.5f, 0.5f, 0.5f}, kBlack);
    m.Box({1.15f, 0.8f, 0}, {0.16f, 0.26f, 0.44f}, kBlossom);
    for (const float x : {-0.5f, 0.5f}) m.Box({x, 0, 0}, {0.22f, 0.4f, 0.62f}, kWhite);
  });
}

void WaterTower(MeshBuilder& m, Vec2 at, float height) {
  Lattice(m, {at.x, 0, at.y}, 1, height, 0.75f, kSlate);
  // The tank stands on the lattice, which ends at the same height; band and roof are measured from
  // there too, so `height` raises them all together.
  m.Cylinder({at.x, height, at.y}, 1.45f, 1.9f, kChalk, 12);
  m.Cylinder({at.x, height + 0.6f, at.y}, 1.48f, 0.7f, kBlue, 12);
  m.Cone({at.x, height + 1.9f, at.y}, 1.6f, 0.8f, 0, kBlue, 12);
}

void Headframe(MeshBuilder& m, Vec2 at) {
  constexpr float kHeight = 4.8f;
  Lattice(m, {at.x, 0, at.y}, 0.95f, kHeight, 0.6f, kRed);
  m.Box({at.x, kHeight, at.y}, {1.7f, 0.2f, 1.7f}, kIron);
  // The wheel's middle is 1 above kHeight and its radius 0.9, so its rim dips 0.1 into the
  // platform, which is 0.2 thick, and does not float.
  m.Prism(Circle({at.x, kHeight + 1}, 0.9f, 12), at.y - 0.12f, at.y + 0.12f, kGold);
  m.OnFront(Circle({at.x, kHeight + 1}, 0.55f, 12), at.y + 0.12f, kIron);
  // Further forward than the iron disc, which would otherwise share its plane.
  m.OnFront(Circle({at.x, kHeight + 1}, 0.2f, 6), at.y + 0.15f, kGold);
}

}  // namespace

void Plantation(MeshBuilder& m, int stage) {
  Pad(m, 0x8FD457);
  const Block house = Walls(m, {-2.5f, 0, -2.6f}, {3.2f, 2, 3}, kCream);
  SideGableRoof(m, house, 1.3f, kCream, 0xF08A3C);
  m.OnFront(Pane({-3.1f, 0}, {0.8f, 1.4f}), house.Front(), kWood);
  m.OnFront(Pane({-1.8f, 0.7f}, {0.8f, 0.7f}), house.Front(), kGlass);
  Glaze(m, house, {.side = 1, .size = {1.2f, 0.8f}, .sill = 0.8f});
  m.Box({-3.2f, 2.6f, -3}, {0.5f, 1.3f, 0.5f}, 0xC9573F);
  for (const Vec2 at : {Vec2{0.8f, -3}, {3.2f, -3}, {3.2f, -0.4f}}) AppleTree(m, at);
  VegetableBed(m, {-2.2f, 2.2f});
  // The fourth tree completes a square with the three above, whose places are left free for it at
  // stage 1.
  if (stage > 1) {
    AppleTree(m, {0.8f, -0.4f});
    WheatField(m, {2.2f, 2.5f}, 5, 2.6f);
  }
  Fence(m, {-4.4f, 4.4f}, {4.4f, 4.4f}, kWhite);
  Fence(m, {4.4f, -4.4f}, {4.4f, 4.4f}, kWhite);
}

void Ranch(MeshBuilder& m, int stage) {
  Pad(m, kLawn);
  Barn(m);
  Silo(m, {1.2f, -3.3f}, 3.9f);
  m.Ground(Rectangle({-2.1f, 2}, {1.6f, 5}), kDust);
  // Three fences joined end to end around the pasture; each starts where the last one ended, so a
  // corner must be changed in both.
  Fence(m, {-0.4f, 0.2f}, {-0.4f, 4.3f}, kWhite);
  Fence(m, {-0.4f, 4.3f}, {4.3f, 4.3f}, kWhite);
  Fence(m, {4.3f, 4.3f}, {4.3f, -1.6f}, kWhite);
  Cow(m, {2.7f, -0.5f}, -20);
  Cow(m, {1, 1.7f}, -80);
  for (const float z : {1.2f, 2.7f}) m.Pipe({-4.2f, 0.55f, z}, {-3.2f, 0.55f, z}, 0.58f, 0xFFD749);
  // The second silo and the third cow only add to the first stage; nothing already standing moves.
  if (stage > 1) {
    Silo(m, {3.4f, -3.3f}, 3);
    Cow(m, {3, 2.4f}, 20);
  }
}

void Reservoir(MeshBuilder& m, int stage) {
  Pad(m, kLawn);
  const Vec2 basin{0.2f, 1.7f};
  m.Slab(RoundedRectangle(basin, {8.2f, 5}, 1.2f), 0, 0.7f, kChalk);
  // The water's layers lie at 0.73, 0.74 and 0.75, above the rim's 0.7. The small steps keep them
  // from flickering against each other and decide which one shows.
  m.Flat(RoundedRectangle(basin, {7.4f, 4.2f}, 0.9f), 0.73f, 0x3BBDEB);
  // Smaller by 0.2 on each side and shifted by 0.2, so it meets the darker water's edge at the
  // right and front and leaves a strip of 0.4 at the left and back.
  m.Flat(RoundedRectangle(basin + Vec2{0.2f, 0.2f}, {7, 3.8f}, 0.8f), 0.74f, 0x7FE3EE);
  for (const Vec2 ripple : {Vec2{-1.8f, 2.4f}, {0.6f, 1.2f}, {2.2f, 2.6f}}) {
    m.Flat(Rectangle(ripple, {1.3f, 0.16f}), 0.75f, kWhite);
  }
  // The later stage raises the same tower from 2.6 to 3.6.
  WaterTower(m, {-2.6f, -2.8f}, stage > 1 ? 3.6f : 2.6f);
  const Block pumps = Walls(m, {2.7f, 0, -2.9f}, {2.8f, 1.9f, 2.4f}, kCream);
  HipRoof(m, pumps, 1, kTeal);
  Glaze(m, pumps, {.side = 2, .size = {0.6f, 0.7f}, .sill = 0.7f});
  // Leaves the pump house at its front wall, -2.9 + 1.2 = -1.7, and ends over the basin.
  m.Pipe({2.4f, 1.2f, -1.7f}, {2.4f, 1.2f, 0.2f}, 0.3f, kBlue);
  // The falling water: from the rim's height of 0.7 up to 1.25, which reaches the pipe's end at
  // 1.2.
  m.Box({2.4f, 0.7f, 0.35f}, {0.4f, 0.55f, 0.3f}, kPaleGlass);
  if (stage > 1) Tank(m, {0, -2.9f}, 0.95f, 2, kBlue);
}

void Mine(MeshBuilder& m) {
  constexpr Rgb kCliff = 0xB08D6A;
  Pad(m, 0xD9B98C);
  m.Cone({-1.9f, 0, -1.9f}, 2.8f, 3.4f, 1.1f, kCliff, 7);
  // Begins where the cone below ends, with the same radius of 1.1 and the same seven sides, so the
  // slopes join without a step.
  m.Cone({-1.9f, 3.4f, -1.9f}, 1.1f, 0.8f, 0.2f, 0xC7A680, 7);
  m.Cone({0.3f, 0, -3.1f}, 1.5f, 2.1f, 0.4f, kCliff, 6);
  const Block adit = Walls(m, {-1.9f, 0, 0}, {2, 1.9f, 1.8f}, kWood);
  m.OnFront(Pane({-1.9f, 0}, {1.4f, 1.55f}), adit.Front(), kBlack);
  // The rails run from 0.9 to 4.5 in z and so start right at the front of the adit.
  for (const float x : {-2.3f, -1.5f}) m.Box({x, 0, 2.7f}, {0.12f, 0.1f, 3.6f}, kIron);
  // The cart, wider at the top than at the bottom. It starts at 0.15, just clear of the rails'
  // 0.1.
  m.Loft(Rectangle({-1.9f, 2.8f}, {0.9f, 1.2f}), 0.15f, Rectangle({-1.9f, 2.8f}, {1.2f, 1.6f}), 0.95f,
         kSlate);
  for (const float z : {2.5f, 3.1f}) m.Ball({-1.9f, 1, z}, 0.45f, kGold);
  Headframe(m, {2.8f, -1.9f});
  m.Cone({3, 0, 1.4f}, 1.4f, 1.4f, 0.1f, kSlate, 7);
  m.Cone({0.8f, 0, 2.4f}, 1.2f, 1.1f, 0.1f, kBrick, 7);
  Bush(m, {-3.9f, 1.8f}, 0.55f, kRock);
}

void PavedPlot(MeshBuilder& m) { Pad(m, kPaving); }

void PlotOutline(MeshBuilder& m) {
  // Larger than the pad by 1 in all, so 0.5 shows on each side. Its top stays just under ground
  // level, which keeps it below whatever lies on the plot.
  m.Slab(RoundedRectangle({}, {kPadSize + 1, kPadSize + 1}, 1.5f), kRoadLevel, -0.02f, kGold);
}

void EmptyPlot(MeshBuilder& m) {
  constexpr Rgb kMark = 0xFFF8E8;
  Pad(m, kLawn);
  m.Ground(RoundedRectangle({}, {7.4f, 7.4f}, 0.5f), 0xDDBB84);
  Bush(m, {-4.1f, -4.1f});
  // Each turn draws one dash on each of the four sides. The dashes are 1.3 apart and 0.75 long,
  // which leaves gaps of 0.55, and the outermost end at 2.975, short of the corner at 3.15.
  for (int dash = -2; dash <= 2; ++dash) {
    for (const float edge : {-3.15f, 3.15f}) {
      m.Flat(Rectangle({dash * 1.3f, edge}, {0.75f, 0.18f}), 0.05f, kWhite);
      m.Flat(Rectangle({edge, dash * 1.3f}, {0.18f, 0.75f}), 0.05f, kWhite);
    }
  }
  // Turned and stretched so that the camera sees an upright plus sign.
  m.At({}, 45, [&] {
    m.Flat(Rectangle({}, {2.4f, 0.9f}), 0.05f, kMark);
    // Slightly higher than the other bar, because the two overlap in the middle.
    m.Flat(Rectangle({}, {0.6f, 3.6f}), 0.06f, kMark);
  });
}

void LockedPlot(MeshBuilder& m) {
  Pad(m, kWildGrass);
  const Outline corners = Rectangle({}, {8.4f, 8.4f});
  m.Shadowless([&] {
    // The remainder leads from the last corner back to the first, which closes the fence.
    for (std::size_t i = 0; i < corners.size(); ++i)
      Fence(m, corners[i], corners[(i + 1) % corners.size()], 0xC99A62);
  });
  Pine(m, {-2.7f, -2.6f}, 1.1f);
  Pine(m, {-0.6f, -3}, 0.8f);
  Pine(m, {-3, -0.3f}, 0.85f);
  m.Ball({2.6f, 0.2f, -2.2f}, 0.7f, kRock);
  m.Berry({3.1f, 0.1f, -1.2f}, 0.45f, kRock);
  Bush(m, {-2.2f, 2.7f}, 0.6f, 0x5DAE45);
}

void PondPark(MeshBuilder& m) {
  Pad(m, kLawn);
  m.Ground(Circle({0.5f, 0.5f}, 3, 12), kKerb);
  // Its radius is 0.4 less than the kerb's, which leaves a ring of stone around the pond.
  m.Ground(Circle({0.5f, 0.5f}, 2.6f, 12), kWater);
  for (const Vec2 lily : {Vec2{1.3f, -0.4f}, {-0.4f, 1.4f}, {0.3f, 1.9f}})
    m.Flat(Circle(lily, 0.35f, 6), 0.05f, kBush);
  Tree(m, {-3.3f, -3.2f}, 1.1f);
  Tree(m, {3.3f, -3.3f}, 1, kBlossom);
  Tree(m, {-3.4f, 3.2f}, 0.9f, kBlossom);
  Pine(m, {-0.3f, -3.6f});
  Tree(m, {3.5f, 3.5f}, 0.8f);
}

void FountainSquare(MeshBuilder& m) {
  Pad(m, kLawn);
  m.Ground(Rectangle({}, {9.2f, 1.6f}), kKerb);
  m.Ground(Rectangle({}, {1.6f, 9.2f}), kKerb);
  m.Ground(Circle({}, 3, 12), kKerb);
  m.Cylinder({}, 2, 0.5f, kWhite, 12);
  // Just above the basin's top at 0.5, since the cylinder is solid and would hide water set any
  // lower.
  m.Flat(Circle({}, 1.7f, 12), 0.52f, kWater);
  m.Cone({0, 0.5f, 0}, 0.25f, 1, 0.9f, kWhite, 8);
  // The jet starts at 1.5, where the bowl's stem ends, and is narrower than the bowl's 0.9, so a
  // white rim stays visible.
  m.Cone({0, 1.5f, 0}, 0.7f, 1.1f, 0, kPaleGlass, 8);
  // Goes through the rectangle's corners. x equals y at two opposite ones, (-3.3, -3.3) and (3.3,
  // 3.3), so trees of one colour face each other across the square.
  for (const Vec2 corner : Rectangle({}, {6.6f, 6.6f}))
    Tree(m, corner, 0.85f, corner.x == corner.y ? kBush : kBlossom);
}

}  // namespace game::art
