/*
 * Provides the parts that the models share: walls with their roofs, windows and doors, and loose
 * props such as trees, vehicles and boats. Walls returns a Block, whose base is the middle of its
 * underside, and the wall and roof functions work out their places from it without changing it.
 * Details are drawn only on the front (+z) and the side (+x). Flat layers on one wall are kept
 * apart by small offsets of 0.01 to 0.05, and a caller who adds another layer has to fit it into
 * that order. Props that take a Vec2 read it as x and z.
 */
#include "city/art/Props.h"

#include <array>

namespace game::art {
namespace {

// The overhang of gabled and hipped roofs, measured level and not along the slope.
constexpr float kEaves = 0.35f;
// Measured straight up, so a steep roof looks thinner across its slope.
constexpr float kRoofThickness = 0.25f;

/// The middle of the i-th of n equal parts of a span around zero.
float Spaced(int i, int n, float span) { return span * ((i + 0.5f) / n - 0.5f); }

// Traces the upper half of an ellipse whose base is centred on the foot; size gives the full width
// and the rise. The loop includes the last step, as eight steps need nine points to reach the far
// end of the base.
Outline Arch(Vec2 foot, Vec2 size) {
  constexpr int kSteps = 8;
  Outline arch;
  for (int i = 0; i <= kSteps; ++i) {
    const Vec2 heading = world::Heading(180.f * i / kSteps);
    arch.push_back(foot + Vec2{heading.x * size.x / 2, heading.y * size.y});
  }
  return arch;
}

void Wheels(MeshBuilder& m) {
  // One box serves as a pair of wheels: at 1.08 it is wider than the bodies of Car and Van, so its
  // ends stick out on both sides.
  for (const float x : {-0.62f, 0.7f}) m.Box({x, 0, 0}, {0.42f, 0.34f, 1.08f}, kBlack);
}

// The outline is symmetrical about z 0 with its point at the bow. It gives five corners in the
// same order whatever the sizes, so one hull can be lofted into another.
Outline Hull(float stern, float shoulder, float bow, float beam) {
  return {{stern, -beam}, {shoulder, -beam}, {bow, 0}, {shoulder, beam}, {stern, beam}};
}

}  // namespace

// Rectangle wants the centre, so half the height is added to the foot: a pane 1.8 high with its
// foot at 0.15 is centred at 1.05.
Outline Pane(Vec2 foot, Vec2 size) { return Rectangle({foot.x, foot.y + size.y / 2}, size); }

// The kerb rises from the road to y 0, the level on which the models stand. The surface is 1 m
// smaller, which leaves 0.5 of kerb showing on each side.
void Pad(MeshBuilder& m, Rgb surface) {
  const Outline kerb = RoundedRectangle({}, {kPadSize, kPadSize}, 1);
  m.Terrace(kerb, kKerb, kRoadLevel, 0);
  m.Ground(RoundedRectangle({}, {kPadSize - 1, kPadSize - 1}, 0.6f), surface);
}

Block Walls(MeshBuilder& m, Vec3 base, Vec3 size, Rgb colour) {
  m.Box(base, size, colour);
  return {base, size};
}

// Starts at a height above the block's own foot. The shift of 0.015 and the extra 0.03 leave the
// far end of each strip flush with its wall and push the other 0.03 past the corner that front and
// side share, so the strips meet there without a gap.
void Band(MeshBuilder& m, const Block& block, float from, float height, Rgb colour) {
  const float y = block.base.y + from;
  m.OnFront(Pane({block.base.x + 0.015f, y}, {block.size.x + 0.03f, height}), block.Front() + 0.01f, colour);
  m.OnSide(Pane({block.base.z + 0.015f, y}, {block.size.z + 0.03f, height}), block.Side() + 0.01f, colour);
}

void Glaze(MeshBuilder& m, const Block& block, const Windows& windows) {
  const auto row = [&](float y, Vec2 size, float lift, Rgb colour) {
    for (int i = 0; i < windows.front; ++i) {
      const float x = block.base.x + Spaced(i, windows.front, block.size.x);
      m.OnFront(Rectangle({x, y}, size), block.Front() + lift, colour);
    }
    for (int i = 0; i < windows.side; ++i) {
      const float z = block.base.z + Spaced(i, windows.side, block.size.z);
      m.OnSide(Rectangle({z, y}, size), block.Side() + lift, colour);
    }
  };
  for (int floor = 0; floor < windows.floors; ++floor) {
    // The sill is the lower edge of the glass, while Rectangle takes the middle, hence the half
    // height. A sill of 0.6 with glass 0.9 high gives 1.05 on the first floor drawn.
    const float y = block.base.y + windows.sill + floor * windows.floorHeight + windows.size.y / 2;
    // The frame is a larger white pane behind the glass, of which 0.11 shows all round. It needs
    // the smaller lift, or it would cover the glass.
    if (windows.framed) row(y, windows.size + Vec2{0.22f, 0.22f}, 0, kWhite);
    row(y, windows.size, 0.02f, windows.glass);
  }
}

// The rim is a full slab that reaches 0.15 past each wall, and the deck is a smaller sheet just
// above it. Whatever stands on the roof has to start 0.3 above the block's top.
void FlatRoof(MeshBuilder& m, const Block& block, Rgb rim, Rgb deck) {
  constexpr float kRim = 0.3f;
  m.Box({block.base.x, block.Top(), block.base.z}, {block.size.x + kRim, kRim, block.size.z + kRim}, rim);
  m.Flat(Rectangle({block.base.x, block.base.z}, {block.size.x - kRim, block.size.z - kRim}),
         block.Top() + kRim + 0.02f, deck);
}

// The ridge runs along z, so the gables face front and back.
void GableRoof(MeshBuilder& m, const Block& block, float height, Rgb gable, Rgb tiles) {
  const float half = block.size.x / 2;
  const float back = block.Front() - block.size.z;
  const Vec2 foot{block.base.x, block.Top()};
  const Vec2 ridge = foot + Vec2{0, height};
  const Vec2 thickness{0, kRoofThickness};
  m.Prism({foot - Vec2{half, 0}, foot + Vec2{half, 0}, ridge}, back, block.Front(), gable);
  for (const float side : {-1.f, 1.f}) {
    // The eave drops in proportion to the overhang, which carries the tiles on in the line of the
    // gable. With a height of 1.3 over a half width of 2.4 it ends 0.35 out and about 0.19 down.
    const Vec2 eave = foot + Vec2{side * (half + kEaves), -kEaves * height / half};
    m.Prism({eave, ridge, ridge + thickness, eave + thickness}, back - kEaves, block.Front() + kEaves, tiles);
  }
}

void SideGableRoof(MeshBuilder& m, const Block& block, float height, Rgb gable, Rgb tiles) {
  // Width and depth are swapped because the quarter turn swaps them back. The base stays at zero,
  // as At already moves the roof to the block; giving it here too would shift the roof twice.
  const Block turned{{}, {block.size.z, block.size.y, block.size.x}};
  m.At(block.base, 90, [&] { GableRoof(m, turned, height, gable, tiles); });
}

void HipRoof(MeshBuilder& m, const Block& block, float height, Rgb tiles) {
  const Vec2 centre{block.base.x, block.base.z};
  const Vec2 eaves{block.size.x + 2 * kEaves, block.size.z + 2 * kEaves};
  // Taking the shorter side off both dimensions gives the four slopes the same run and shrinks the
  // top to a ridge. A block of 4 by 6 has eaves of 4.7 by 6.7 and a ridge 2 long; a square one
  // ends in a point.
  const float slopes = std::min(eaves.x, eaves.y);
  m.Loft(Rectangle(centre, eaves), block.Top(), Rectangle(centre, eaves - Vec2{slopes, slopes}),
         block.Top() + height, tiles);
}

// Each tooth climbs towards +x by half its width and ends in an upright face with a window. Three
// teeth on 7.2 m are 2.4 wide and 1.2 high, with glass 0.75 high. A tooth must be wider than 0.9,
// or no height is left for the glass.
void SawtoothRoof(MeshBuilder& m, const Block& block, int teeth, Rgb wall, Rgb tiles) {
  const float pitch = block.size.x / teeth;
  const float back = block.Front() - block.size.z;
  const Vec2 thickness{0, 0.18f};
  for (int i = 0; i < teeth; ++i) {
    const Vec2 low{block.Side() - block.size.x + i * pitch, block.Top()};
    const Vec2 high = low + Vec2{pitch, pitch / 2};
    // The step of 0.06 by 0.03 has the slope of the tooth, so the tiles run on straight past the
    // upright face.
    const Vec2 lip = high + Vec2{0.06f, 0.03f};
    m.Prism({low, {high.x, low.y}, high}, back, block.Front(), wall);
    m.Prism({low, lip, lip + thickness, low + thickness}, back - 0.15f, block.Front() + 0.15f, tiles);
    m.OnSide(Pane({block.base.z, low.y + 0.25f}, {block.size.z - 0.6f, pitch / 2 - 0.45f}), high.x,
             kPaleGlass);
  }
}

void BarrelRoof(MeshBuilder& m, const Block& block, float height, Rgb gable, Rgb tiles) {
  const Vec2 foot{block.base.x, block.Top()};
  m.Prism(Arch(foot, {block.size.x + 0.4f, height}), block.Front() - block.size.z - 0.1f,
          block.Front() + 0.1f, tiles);
  // The face is 0.7 narrower and 0.35 lower than the tiled arch, which leaves a rim of 0.35 at the
  // sides and the top.
  m.OnFront(Arch(foot, {block.size.x - 0.3f, height - 0.35f}), block.Front() + 0.1f, gable);
}

// The height is that of the outer edge, counted from y 0 and not from the block's foot; the cloth
// meets the wall 0.7 higher. The odd number of stripes puts the given colour at both ends.
void Awning(MeshBuilder& m, const Block& block, float height, Rgb colour) {
  constexpr int kStripes = 9;
  constexpr float kValance = 0.28f;
  const float width = block.size.x / kStripes;
  const float wall = block.Front();
  const float edge = wall + 1.1f;
  for (int i = 0; i < kStripes; ++i) {
    const float left = block.Side() - block.size.x + i * width;
    const float right = left + width;
    const Rgb stripe = i % 2 ? kWhite : colour;
    m.Sheet({{left, height + 0.7f, wall},
             {right, height + 0.7f, wall},
             {right, height, edge},
             {left, height, edge}},
            stripe);
    m.OnFront(Pane({left + width / 2, height - kValance}, {width, kValance}), edge - 0.03f, stripe);
  }
}

// The foot's z is the wall's surface, normally the block's Front().
void RollerDoor(MeshBuilder& m, Vec3 foot, Vec2 size, Rgb colour) {
  constexpr int kSlats = 5;
  m.OnFront(Pane({foot.x, foot.y}, size), foot.z + 0.03f, colour);
  // Starts at 1 because a line at 0 would lie on the ground; four lines make five slats.
  for (int i = 1; i < kSlats; ++i) {
    m.OnFront(Pane({foot.x, foot.y + size.y * i / kSlats}, {size.x, 0.06f}), foot.z + 0.05f, 0xDCEBFA);
  }
}

void Tree(MeshBuilder& m, Vec2 at, float size) {
  constexpr std::array<Rgb, 3> kLeaves{kBush, 0x7ACF48, 0x46AE52};
  // The factor just under 3 keeps the index at 2 even for a random value of 1, where 3 would make
  // at() throw.
  Tree(m, at, size, kLeaves.at(static_cast<std::size_t>(m.Random() * 2.99f)));
}

void Tree(MeshBuilder& m, Vec2 at, float size, Rgb leaves) {
  m.Ball({at.x, 1.8f * size, at.y}, 1.15f * size, leaves);
  // The trunk ends at 1.1, inside the crown, which begins at 1.8 - 1.15 = 0.65, both times the
  // size.
  m.Cone({at.x, 0, at.y}, 0.2f * size, 1.1f * size, 0.15f * size, kWood, 4);
}

void Pine(MeshBuilder& m, Vec2 at, float size) {
  // The tiers overlap, the lower reaching 2.2 and the upper starting at 1.7, so no gap shows
  // between them.
  m.Cone({at.x, 0.6f * size, at.y}, 1.05f * size, 1.6f * size, 0.25f * size, 0x2F9E63, 7);
  m.Cone({at.x, 1.7f * size, at.y}, 0.78f * size, 1.6f * size, 0, 0x3DB46F, 7);
  m.Cylinder({at.x, 0, at.y}, 0.18f * size, 0.7f * size, kWood, 4);
}

void Bush(MeshBuilder& m, Vec2 at, float radius, Rgb colour) {
  // The centre lies at 0.6 of the radius, which sinks the lowest part into the ground.
  m.Ball({at.x, radius * 0.6f, at.y}, radius, colour);
}

void Fence(MeshBuilder& m, Vec2 from, Vec2 to, Rgb colour) {
  // Rounding down keeps posts at least 1.3 apart, except on a shorter fence, which gets one span.
  // That minimum also prevents a division by zero when both ends coincide. A fence of 5 m has
  // three spans and four posts.
  const int spans = std::max(1, static_cast<int>(Length(to - from) / 1.3f));
  for (int i = 0; i <= spans; ++i) {
    const Vec2 post = from + (to - from) * i / spans;
    m.Box({post.x, 0, post.y}, {0.17f, 0.75f, 0.17f}, colour);
  }
  m.Beam({from.x, 0.5f, from.y}, {to.x, 0.5f, to.y}, 0.13f, colour);
}

void Parasol(MeshBuilder& m, Vec2 at, Rgb colour) {
  m.Cone({at.x, 1.6f, at.y}, 1.1f, 0.55f, 0, colour, 8);
  m.Cylinder({at.x, 0.5f, at.y}, 0.55f, 0.1f, kWhite, 8);
  m.Cylinder({at.x, 0, at.y}, 0.07f, 1.7f, kWhite, 4);
}

void Flag(MeshBuilder& m, Vec3 foot, float height, Rgb colour) {
  m.Cylinder(foot, 0.07f, height, kWhite, 4);
  // The cloth starts 0.05 from the pole's middle, inside its radius of 0.07, so the two touch.
  m.OnFront(Pane({foot.x + 0.6f, foot.y + height - 0.75f}, {1.1f, 0.7f}), foot.z, colour);
}

// The top 1.8 is made of three rings of 0.6, so the height must be greater than that. At 5.2 the
// shaft ends at 3.4 and the rings start at 3.4, 4 and 4.6. Each begins with the radius at which
// the one below ends.
void Chimney(MeshBuilder& m, Vec2 at, float height) {
  m.Cone({at.x, 0, at.y}, 0.66f, height - 1.8f, 0.55f, kWhite);
  for (int ring = 0; ring < 3; ++ring) {
    const float radius = 0.55f - 0.02f * ring;
    m.Cone({at.x, height - 1.8f + 0.6f * ring, at.y}, radius, 0.6f, radius - 0.02f,
           ring == 1 ? kWhite : kRed);
  }
  m.Flat(Circle(at, 0.35f), height + 0.02f, kIron);
}

void Smoke(MeshBuilder& m, Vec3 from) {
  m.Shadowless([&] {
    m.Ball(from + Vec3{0.2f, 0.6f, -0.2f}, 0.5f, kWhite);
    m.Ball(from + Vec3{0.8f, 1.3f, -0.7f}, 0.72f, kWhite);
  });
}

void Tank(MeshBuilder& m, Vec2 at, float radius, float height, Rgb stripe) {
  constexpr int kSides = 12;
  m.Cylinder({at.x, 0, at.y}, radius, height, kChalk, kSides);
  m.Cylinder({at.x, height * 0.55f, at.y}, radius + 0.03f, height * 0.2f, stripe, kSides);
  m.Cone({at.x, height, at.y}, radius, radius / 3, 0.2f, 0xD5DCE6, kSides);
}

void Crates(MeshBuilder& m, std::initializer_list<Vec3> bases) {
  for (const Vec3 base : bases) {
    m.Box(base, {0.85f, 0.8f, 0.85f}, kTimber);
    m.Flat(Rectangle({base.x, base.z}, {0.18f, 0.85f}), base.y + 0.81f, 0xF3D5A0);
  }
}

void Barrels(MeshBuilder& m, std::initializer_list<Vec2> places, Rgb colour) {
  for (const Vec2 at : places) m.Cylinder({at.x, 0, at.y}, 0.4f, 0.95f, colour, 8);
}

void Container(MeshBuilder& m, Vec3 base, Rgb colour) {
  const Block box = Walls(m, base, {1.3f, 1.2f, 3}, colour);
  m.OnSide(Pane({base.z, base.y + 0.45f}, {1.5f, 0.3f}), box.Side(), kWhite);
  m.OnFront(Pane({base.x, base.y + 0.1f}, {0.07f, 1}), box.Front(), kWhite);
}

// The spreads are half the width at the foot and at the top, hence the doubling for Rectangle.
void Lattice(MeshBuilder& m, Vec3 base, float spread, float height, float topSpread, Rgb colour) {
  // At least two levels, even on a low frame: a height of 2.4 would give one, and gets rings at
  // 1.2 and 2.4 instead.
  const int levels = std::max(2, static_cast<int>(height / 1.4f));
  const auto corner = [&](int index, int level) {
    const float rise = static_cast<float>(level) / levels;
    // The remainder brings the corner after the last leg back to the first, which closes each
    // ring.
    const Vec2 at = Rectangle({}, Vec2{2, 2} * std::lerp(spread, topSpread, rise)).at(index % 4);
    return base + Vec3{at.x, height * rise, at.y};
  };
  for (int leg = 0; leg < 4; ++leg) {
    m.Beam(corner(leg, 0), corner(leg, levels), 0.2f, colour);
    m.Shadowless([&] {
      // Each leg adds only the bar to its neighbour. Level 0 is left out, so no bars lie at the
      // foot.
      for (int level = 1; level <= levels; ++level)
        m.Beam(corner(leg, level), corner(leg + 1, level), 0.13f, colour);
    });
  }
}

// The car lies along x with its nose towards +x, before the turn.
void Car(MeshBuilder& m, Vec3 at, float degrees, Rgb colour) {
  m.At(at, degrees, [&] {
    m.Box({0, 0.18f, 0}, {2, 0.47f, 0.98f}, colour);
    m.Loft(Rectangle({-0.1f, 0}, {1.3f, 0.9f}), 0.65f, Rectangle({-0.15f, 0}, {0.9f, 0.8f}), 1.03f,
           kPaleGlass);
    m.Box({-0.15f, 1.03f, 0}, {0.92f, 0.06f, 0.82f}, colour);
    Wheels(m);
  });
}

void Van(MeshBuilder& m, Vec3 at, float degrees, Rgb colour) {
  m.At(at, degrees, [&] {
    m.Box({-0.35f, 0.3f, 0}, {1.8f, 1.15f, 1.05f}, kWhite);
    m.Box({0.95f, 0.22f, 0}, {0.75f, 0.9f, 1}, colour);
    // The dark box is slightly wider than the cab and sticks out a little in front, so it shows as
    // glass on three sides.
    m.Box({1.02f, 0.68f, 0}, {0.66f, 0.32f, 1.04f}, kNavy);
    Wheels(m);
  });
}

void Sailboat(MeshBuilder& m, Vec2 at, float degrees, Rgb jib) {
  m.At({at.x, kSeaLevel, at.y}, degrees, [&] {
    for (const float side : {-1.f, 1.f}) {
      m.Flat({{0.8f, side * 0.4f}, {-1.3f, side * 0.85f}, {-3.6f, side * 1.05f}, {-1.3f, side * 0.3f}}, 0.05f,
             0xD5F6FD);
    }
    // The hull grows wider and longer at the bow as it rises from the water, which makes the bow
    // lean forward.
    m.Loft(Hull(-1.3f, 0.6f, 1.2f, 0.4f), 0, Hull(-1.3f, 0.6f, 1.6f, 0.55f), 0.5f, kWhite);
    m.Prism({{0, 0.7f}, {0, 3.3f}, {-1.4f, 0.7f}}, -0.04f, 0.04f, kWhite);
    m.Prism({{0.15f, 0.7f}, {1.4f, 0.7f}, {0.15f, 2.8f}}, -0.04f, 0.04f, jib);
  });
}

void CargoShip(MeshBuilder& m, Vec2 at, float degrees) {
  constexpr std::array kCargo{kOrange, kTeal, kRed, kGold, kBlue, kOrange};
  // The size changes only the bow and the beam. The stern and the shoulder stay put, and the two
  // lofts share the outline of 0.9 at 0.45, so red and navy meet without a step.
  const auto hull = [](float size) { return Hull(-4.5f, 3, 5.2f * size, 1.3f * size); };
  m.At({at.x, kSeaLevel, at.y}, degrees, [&] {
    m.Flat(Hull(-4.9f, 2.9f, 5.7f, 1.55f), 0.05f, 0xBDF0FB);
    m.Loft(hull(0.85f), 0, hull(0.9f), 0.45f, kRed);
    m.Loft(hull(0.9f), 0.45f, hull(1), 1.2f, kNavy);
    m.Flat(hull(0.9f), 1.22f, kPlaster);
    m.Box({-3.3f, 1.2f, 0}, {1.6f, 1.9f, 1.9f}, kWhite);
    m.Box({-3.3f, 2.4f, 0}, {1.66f, 0.4f, 1.96f}, kGlass);
    m.Cylinder({-3.5f, 3.1f, 0}, 0.35f, 0.8f, kRed);
    // Six boxes stand in three rows of two, low and high in turn like a chequerboard. A seventh
    // would open a row at x 3.95, past the shoulder at 3 where the hull narrows.
    for (int i = 0; i < std::ssize(kCargo); ++i) {
      const int row = i / 2;
      const int lane = i % 2;
      m.Box({-1.3f + row * 1.75f, 1.2f, lane - 0.5f}, {1.6f, (row + lane) % 2 ? 0.8f : 1.5f, 0.92f},
            kCargo.at(i));
    }
  });
}

}  // namespace game::art
