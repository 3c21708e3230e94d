/*
 * Builds each town building as a small scene in a MeshBuilder: a ground pad first, then walls as
 * Blocks, then the roofs, glass and props that hang on them. Walls returns the Block whose Top()
 * and Front() place many of the later parts, so a resized wall carries those along, while parts
 * with literal coordinates must be moved by hand. The three shops share one ground floor and
 * differ in what stands on its roof and around it. Flat pieces that overlap on one wall are set a
 * few hundredths apart, because faces in the same plane would flicker.
 */
#include <array>

#include "city/art/Models.h"

namespace game::art {
namespace {

/// One storey with show windows under an awning.
Block ShopFront(MeshBuilder& m, Rgb wall, Rgb trim, Rgb deck) {
  // The returned block ends at the top of the walls, 3.5, so the shops add 0.3 to Top() and start
  // their roof pieces at 3.8.
  Pad(m, kPaving);
  const Block shop = Walls(m, {-0.4f, 0, -1}, {6.6f, 3.5f, 5}, wall);
  FlatRoof(m, shop, trim, deck);
  Band(m, shop, 0, 0.35f, 0xD9B98C);
  // The panes lie 2 to either side of the wall's middle at -0.4. They span -3.45 to -1.35 and 0.55
  // to 2.65, which leaves 0.35 to the door on each side.
  for (const float x : {-2.4f, 1.6f}) m.OnFront(Pane({x, 0.5f}, {2.1f, 1.5f}), shop.Front(), kGlass);
  // The door reaches the ground, where the band also runs, so it is moved 0.03 forward; the panes
  // start at 0.5, above the band.
  m.OnFront(Pane({-0.4f, 0}, {1.2f, 2}), shop.Front() + 0.03f, 0x2F6FB8);
  Awning(m, shop, 2.1f, trim);
  Glaze(m, shop, {.side = 2, .size = {1.5f, 1.3f}, .sill = 1.15f, .framed = true});
  return shop;
}

// Lays no pad, so the caller must. The extra 0.4 leaves wall above the last windows: four floors
// give 6.4, and the top panes end at 0.7 + 3 * 1.5 + 0.75 = 5.95.
void ApartmentBlock(MeshBuilder& m, Vec2 at, float width, int floors, Rgb colour) {
  constexpr float kStorey = 1.5f;
  const Block block = Walls(m, {at.x, 0, at.y}, {width, floors * kStorey + 0.4f, 4}, colour);
  FlatRoof(m, block, kWhite, 0xC97B63);
  m.Box({at.x - 0.4f, block.Top() + 0.3f, at.y - 0.5f}, {1.2f, 0.7f, 1.2f}, 0xF5F0E6);
  // The storey height is left to the default of Windows, 1.5, which has to stay equal to kStorey
  // or the windows drift away from the balconies.
  Glaze(m, block,
        {.front = 2,
         .side = 2,
         .size = {0.8f, 0.75f},
         .sill = 0.7f,
         .floors = floors,
         .glass = 0x4AA8E8,
         .framed = true});
  // The ground floor gets no balcony. The first one spans 1.75 to 2.1, just below the sill at 2.2,
  // and its centre lies half its depth before the wall so that its back touches it.
  for (int floor = 1; floor < floors; ++floor) {
    m.Box({at.x, 0.25f + floor * kStorey, block.Front() + 0.25f}, {width - 0.6f, 0.35f, 0.5f}, kWhite);
  }
}

void Lighthouse(MeshBuilder& m, Vec2 at) {
  constexpr int kRings = 5;
  constexpr float kRing = 1.05f;
  for (int i = 0; i < kRings; ++i) {
    // Each ring's top radius is the next one's bottom radius (1.15 after the first), so the
    // striped tower tapers without steps.
    m.Cone({at.x, i * kRing, at.y}, 1.25f - 0.1f * i, kRing, 1.15f - 0.1f * i, i % 2 ? kRed : kWhite);
  }
  const float deck = kRings * kRing;
  m.Cylinder({at.x, deck, at.y}, 1.15f, 0.2f, kNavy);
  m.Cylinder({at.x, deck + 0.2f, at.y}, 0.6f, 1, 0xFFE680, 8);
  m.Cone({at.x, deck + 1.2f, at.y}, 0.85f, 0.8f, 0, kRed, 8);
}

}  // namespace

void Grocery(MeshBuilder& m) {
  constexpr std::array<Rgb, 3> kProduce{0xFF5A48, 0xFFB02E, 0x6CCB45};
  const float roof = ShopFront(m, kCream, kRed, 0xFBE3C2).Top() + 0.3f;
  // The sign is built with Walls rather than Box because the discs below need its front.
  const Block sign = Walls(m, {-0.4f, roof, 1}, {4, 1.3f, 0.3f}, kGold);
  for (int i = 0; i < std::ssize(kProduce); ++i) {
    m.OnFront(Circle({-1.6f + i * 1.2f, roof + 0.65f}, 0.5f), sign.Front(), kWhite);
    // The coloured disc sits 0.02 before the white one, which stays visible as a rim 0.12 wide.
    m.OnFront(Circle({-1.6f + i * 1.2f, roof + 0.65f}, 0.38f), sign.Front() + 0.02f, kProduce.at(i));
    m.Box({-3.3f + i * 1.1f, 0, 3.4f}, {0.9f, 0.5f, 0.8f}, 0xC98F52);
    m.Box({-3.3f + i * 1.1f, 0.5f, 3.4f}, {0.7f, 0.18f, 0.6f}, kProduce.at(i));
  }
  m.Box({1.4f, roof, -2.2f}, {1.2f, 0.6f, 1}, 0xDDE4EC);
  m.Box({-2.2f, roof, -2.2f}, {1, 0.45f, 1}, 0xDDE4EC);
  Tree(m, {3.9f, -3.6f}, 0.8f);
  Bush(m, {3.8f, 1});
}

void Boutique(MeshBuilder& m) {
  const float roof = ShopFront(m, 0xFFF0F5, kPink, 0xFFD9E8).Top() + 0.3f;
  // A shirt on the roof: its body, two sleeves and the neck.
  m.At({-0.4f, roof, 0.2f}, 0, [&] {
    // Coordinates in here are relative to the point given to At, so the shirt moves as one piece.
    m.Box({}, {1.8f, 2.4f, 0.4f}, kViolet);
    for (const float side : {-1.f, 1.f}) {
      // The factor `side` mirrors the sleeve. Its inner edge at 0.9 is half the body's width, and
      // its depth from -0.2 to 0.2 equals the body's.
      m.Prism({{side * 0.9f, 2.4f}, {side * 1.9f, 1.7f}, {side * 1.45f, 1.1f}, {side * 0.9f, 1.45f}}, -0.2f,
              0.2f, kViolet);
    }
    m.OnFront({{-0.45f, 2.4f}, {0, 1.8f}, {0.45f, 2.4f}}, 0.2f, kWhite);
    m.OnFront(Pane({0, 0.7f}, {1.8f, 0.3f}), 0.2f, kWhite);
  });
  for (const float x : {-3.6f, -2.2f}) {
    m.Cone({x, 0, 3.6f}, 0.5f, 1.1f, 0.12f, x < -3 ? kPink : kGold, 7);
    m.Berry({x, 1.3f, 3.6f}, 0.28f, kCream);
  }
  Tree(m, {3.9f, -3.6f}, 0.8f, kBlossom);
  Bush(m, {3.8f, 1}, 0.55f, kBlossom);
}

void ElectronicsStore(MeshBuilder& m) {
  const float roof = ShopFront(m, kChalk, kBlue, 0xCFE4FA).Top() + 0.3f;
  // A television on the roof.
  m.Box({-0.4f, roof, 0}, {1.4f, 0.4f, 0.7f}, kIron);
  // The case is 4 by 2.4 and the picture 3.6 by 2, raised by 0.2, so an even black frame of 0.2
  // remains.
  const Block screen = Walls(m, {-0.4f, roof + 0.4f, 0}, {4, 2.4f, 0.3f}, kBlack);
  m.OnFront(Pane({-0.4f, roof + 0.6f}, {3.6f, 2}), screen.Front(), 0x7FE3EE);
  m.OnFront({{-0.9f, roof + 1}, {0.4f, roof + 1.6f}, {-0.9f, roof + 2.2f}}, screen.Front() + 0.02f, kOrange);
  m.Box({1.7f, roof, -2.4f}, {1.2f, 0.6f, 1}, kChalk);
  Crates(m, {{-3.7f, 0, 3.6f}, {-2.7f, 0, 3.7f}});
  Flag(m, {3.7f, 0, -3.2f}, 3.4f, kGold);
  Bush(m, {3.8f, 1});
}

void Restaurant(MeshBuilder& m) {
  constexpr Rgb kWall = 0xFFFAF0;
  Pad(m, 0xF1DDBF);
  const Block house = Walls(m, {-1, 0, -1.6f}, {5.8f, 3.6f, 4.4f}, kWall);
  SideGableRoof(m, house, 1.6f, kWall, kTeal);
  // Two calls, since the walls differ: one high row in front, clear of the awning at 1.75, and two
  // floors on the side.
  Glaze(m, house, {.front = 3, .size = {0.9f, 0.65f}, .sill = 2.6f});
  Glaze(m, house, {.side = 2, .sill = 0.7f, .floors = 2, .floorHeight = 1.6f});
  m.OnFront(Pane({-2.2f, 0.4f}, {2.4f, 1.3f}), house.Front(), kGlass);
  m.OnFront(Pane({0.6f, 0}, {1.1f, 1.7f}), house.Front(), kWood);
  Awning(m, house, 1.75f, 0xFF9F2E);
  // The chimney's foot is sunk into the roof. With the ridge at 5.2 over the middle, the slope is
  // still at about 4.36 behind the chimney, above the foot at 4.2.
  m.Box({-2.6f, 4.2f, -2.4f}, {0.7f, 1.7f, 0.7f}, 0xE9795A);
  Parasol(m, {-2.8f, 3.3f}, kRed);
  Parasol(m, {3.4f, 0.6f}, kGold);
  Parasol(m, {3.4f, -2.4f}, kRed);
}

void Apartments(MeshBuilder& m) {
  Pad(m, kLawn);
  m.Ground(Rectangle({-1.5f, 2.7f}, {1.2f, 3.8f}), kPaving);
  ApartmentBlock(m, {-1.5f, -1.2f}, 4, 4, 0xFF9E80);
  ApartmentBlock(m, {2.2f, -0.6f}, 3.2f, 3, 0xFFD98A);
  Tree(m, {-3.6f, 3.2f}, 0.8f, kBlossom);
  Bush(m, {3.7f, 2.6f}, 0.6f);
}

void SalesOffice(MeshBuilder& m) {
  Pad(m, kPaving);
  const Block lobby = Walls(m, {0, 0, -0.3f}, {6.6f, 1.7f, 6}, kChalk);
  // Raised by 0.02 so that the green does not share a plane with the lobby's top.
  m.Flat(Rectangle({0, -0.3f}, {6, 5.4f}), lobby.Top() + 0.02f, 0xA9DC7A);
  Glaze(m, lobby, {.front = 1, .side = 1, .size = {5.1f, 1.05f}, .sill = 0.2f, .glass = kDeepGlass});
  const Block tower = Walls(m, {-0.3f, lobby.Top(), -0.6f}, {4.2f, 6, 4}, 0x4DB4F2);
  for (int floor = 1; floor < 5; ++floor) Band(m, tower, floor * 1.2f - 0.1f, 0.22f, 0xEAF6FF);
  // Panes 0.1 wide and as tall as the tower serve as upright lines; with the bands they form a
  // grid.
  Glaze(m, tower, {.front = 3, .side = 3, .size = {0.1f, tower.size.y}, .sill = 0, .glass = 0xCDEBFF});
  FlatRoof(m, tower, kWhite, 0x9FB3C8);
  m.Box({-0.6f, tower.Top() + 0.3f, -0.9f}, {1.8f, 0.7f, 1.8f}, kChalk);
  m.Cone({-0.6f, tower.Top() + 1, -0.9f}, 0.08f, 1.3f, 0.05f, kRed, 4);
  Tree(m, {-3.8f, 3.7f}, 0.7f);
  Tree(m, {4, -3.7f}, 0.7f);
}

void Laboratory(MeshBuilder& m) {
  Pad(m, kLawn);
  m.Ground(Rectangle({-1.8f, 3}, {1.6f, 3.2f}), kPaving);
  const Block wing = Walls(m, {1.9f, 0, -1.2f}, {4.2f, 2.4f, 4.2f}, kChalk);
  FlatRoof(m, wing, kViolet, 0xE3DAF7);
  Band(m, wing, 1, 0.8f, kGlass);
  m.Cylinder({-1.8f, 0, -1.2f}, 2.5f, 3.2f, kChalk, 12);
  // The glass ring is 0.03 wider than the drum, or it would vanish inside it. Both have 12 sides,
  // so their facets line up.
  m.Cylinder({-1.8f, 1.9f, -1.2f}, 2.53f, 0.7f, kGlass, 12);
  m.Cylinder({-1.8f, 3.2f, -1.2f}, 2.65f, 0.3f, kViolet, 12);
  m.Dome({-1.8f, 3.5f, -1.2f}, 2.3f, kPaleGlass);
  m.Pipe({-1.8f, 4.6f, -1.2f}, {-3.2f, 6.3f, 0.2f}, 0.38f, kNavy);
  const Block porch = Walls(m, {-1.8f, 0, 1.3f}, {1.8f, 1.7f, 1}, kViolet);
  m.OnFront(Pane({-1.8f, 0}, {1.2f, 1.4f}), porch.Front(), kPaleGlass);
  // A flask on the wing.
  m.Cone({2.4f, 2.7f, -1.5f}, 1.15f, 0.85f, 0.72f, 0x5FE070);
  // Each cone starts at the height and radius where the last one ended: 2.7 + 0.85 = 3.55 with
  // 0.72, then 4.25 with 0.35.
  m.Cone({2.4f, 3.55f, -1.5f}, 0.72f, 0.7f, 0.35f, kWhite);
  m.Cone({2.4f, 4.25f, -1.5f}, 0.35f, 0.7f, 0.42f, kWhite);
  m.Shadowless([&] { m.Berry({2.5f, 5.4f, -1.6f}, 0.3f, 0x5FE070); });
  Tree(m, {-3.9f, 3.4f}, 0.7f);
  Bush(m, {3.6f, 2.2f});
}

void PortOffice(MeshBuilder& m) {
  Pad(m, kConcrete);
  Lighthouse(m, {2.9f, -3});
  const Block office = Walls(m, {-1.8f, 0, -1.6f}, {4.6f, 3.2f, 4.2f}, kChalk);
  HipRoof(m, office, 1.5f, kNavy);
  Band(m, office, 0, 0.4f, kBlue);
  Glaze(m, office,
        {.front = 3, .side = 3, .size = {0.8f, 0.8f}, .sill = 0.7f, .floors = 2, .floorHeight = 1.3f});
  // The door stands where the middle window of the lower row falls, and 0.04 forward and 1.1 wide
  // it covers that 0.8 pane.
  m.OnFront(Pane({-1.8f, 0}, {1.1f, 1.6f}), office.Front() + 0.04f, kNavy);
  Flag(m, {-1.8f, 4.6f, -1.6f}, 1.7f, kBlue);
  Container(m, {2.1f, 0, 1.4f}, kOrange);
  Container(m, {3.6f, 0, 1.2f}, kTeal);
  // A container lies along z, so it is turned to lie along x; the empty base makes it turn about
  // its own place.
  m.At({-2.6f, 0, 3.4f}, 90, [&] { Container(m, {}, kRed); });
}

void Exchange(MeshBuilder& m) {
  Pad(m, kPaving);
  for (int step = 0; step < 3; ++step) {
    // Each step is shifted back as it shrinks, so the front treads are 0.5 deep and the back ones
    // 0.2. Three steps reach 0.66, where the hall and columns start.
    m.Box({0, step * 0.22f, -0.2f - step * 0.15f}, {7.8f - step * 0.5f, 0.22f, 7.6f - step * 0.7f}, 0xFFFAF0);
  }
  const Block hall = Walls(m, {0, 0.66f, -1.3f}, {6, 2.8f, 4}, 0xF7DFAE);
  m.OnFront(Pane({0, 0.66f}, {1.4f, 2.1f}), hall.Front(), kWood);
  Glaze(m, hall, {.side = 3, .size = {0.7f, 1.6f}, .sill = 0.7f, .glass = 0x4AA8E8});
  // The frieze spans both the hall and the columns before it. It starts at 3.4, slightly below
  // their tops at 3.46, so no gap shows.
  const Block frieze = Walls(m, {0, 3.4f, -0.5f}, {6.5f, 0.5f, 5.7f}, kWhite);
  GableRoof(m, frieze, 1.3f, kCream, kBlue);
  for (int i = -2; i <= 2; ++i) m.Cone({i * 1.3f, 0.66f, 1.9f}, 0.3f, 2.8f, 0.27f, kWhite, 8);
  m.OnFront(Circle({0, 4.4f}, 0.4f), frieze.Front(), 0xFFB81F);
  m.Cylinder({0, 4.6f, -1}, 1.35f, 1.2f, kWhite, 12);
  m.Dome({0, 5.8f, -1}, 1.42f, kGold);
  m.Cone({0, 7.1f, -1}, 0.14f, 0.9f, 0, kGold, 6);
}

void Warehouse(MeshBuilder& m) {
  constexpr Rgb kWall = 0xF5F0E6;
  Pad(m, kConcrete);
  const Block shed = Walls(m, {-0.8f, 0, -0.9f}, {6, 2.8f, 6}, kWall);
  GableRoof(m, shed, 1.3f, kWall, kOrange);
  for (const float x : {-2.2f, 0.6f}) RollerDoor(m, {x, 0, shed.Front()}, {2.1f, 2.2f}, kBlue);
  Glaze(m, shed, {.side = 3, .size = {1.2f, 0.6f}, .sill = 1.6f});
  for (const float z : {-2.8f, -0.9f, 1.f}) {
    // These panels follow the roof's right slope, which falls 1.3 over 3 from the ridge at x =
    // -0.8. It is at 3.71 and 3.10 where the panels have 4 and 3.39, so they float 0.29 above it.
    // Change them together with the shed or its roof.
    m.Sheet({{0.1f, 4, z - 0.5f}, {1.5f, 3.39f, z - 0.5f}, {1.5f, 3.39f, z + 0.5f}, {0.1f, 4, z + 0.5f}},
            kCream);
  }
  Container(m, {3.6f, 0, -2}, kTeal);
  // The last crate is stacked at 0.8, midway over the two before it.
  Crates(m, {{3.5f, 0, 0.8f}, {-3.4f, 0, 3.4f}, {-2.4f, 0, 3.5f}, {-2.9f, 0.8f, 3.4f}});
}

}  // namespace game::art
