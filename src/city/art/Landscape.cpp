#include "city/art/Landscape.h"

#include <array>

#include "city/art/Models.h"

namespace game::art {
namespace {

using world::Prefab;

constexpr float kStreetWidth = kPlotPitch - kPadSize;
constexpr float kPaintLevel = kRoadLevel + 0.04f;
constexpr float kLane = 0.65f;
constexpr float kPromenadeWidth = 3;
constexpr std::array kCarColours{kRed, kGold, kBlue, kWhite, kTeal};

/// From the city's middle to the outer edge of the street that runs around it.
constexpr float RoadReach(int blocks) { return blocks * kPlotPitch / 2 + kStreetWidth / 2; }

/// A strip of the shore, which ends that far beyond the water line.
struct ShoreBand {
  float reach;
  Rgb colour;
};

/// A point of the shore, as `along` runs from 0 to 1 down the island's far side and around its corner. The
/// waves come out even, so that the next side joins this one.
Vec2 ShorePoint(float land, float along, float reach) {
  constexpr float kCornerShare = 0.16f;
  const float run = std::min(1.f, along / (1 - kCornerShare)) * 2 - 1;
  const float turn = std::max(0.f, along - (1 - kCornerShare)) / kCornerShare * 90;
  const float swell =
      world::Heading(along * 360 * 4 + reach * 14).y + world::Heading(along * 360 * 10).y * 0.3f;
  const float outwards = reach < 0 ? 0 : 3.8f + reach + swell;
  return Vec2{run, -1} * (land - 1) + world::Heading(turn - 90) * outwards;
}

/// Beach, surf and shallows beyond the far side (-z). The bands do not overlap: each pixel is filled once.
void Shore(MeshBuilder& m, float land) {
  constexpr int kSteps = 50;
  constexpr std::array<ShoreBand, 5> kBands{
      {{0, kSand}, {0.45f, kWhite}, {2.6f, 0x7FE3EE}, {6, 0x52CFEE}, {11, 0x3BBDEB}}};
  for (float step = 0; step < kSteps; ++step) {
    const float from = step / kSteps;
    const float to = (step + 1) / kSteps;
    float inner = -1;
    for (const ShoreBand& band : kBands) {
      m.Flat({ShorePoint(land, from, inner), ShorePoint(land, to, inner), ShorePoint(land, to, band.reach),
              ShorePoint(land, from, band.reach)},
             kSeaLevel, band.colour);
      inner = band.reach;
    }
  }
}

/// Streaks on the sea beyond the far side; `degrees` turns them level with the screen.
void Ripples(MeshBuilder& m, float land, float degrees) {
  for (int i = 0; i < 110; ++i) {
    const Vec3 at{(m.Random() * 2 - 1) * (land + 40), kSeaLevel + 0.02f, -land - 8 - m.Random() * 42};
    const Outline streak = Rectangle({}, {1 + m.Random() * 1.3f, 0.26f});
    m.At(at, degrees, [&] { m.Flat(streak, 0, 0xA5E8FA); });
  }
}

/// The raised lawn with its row of trees along the island's far side (-z). The pier needs a gap in the row.
void Promenade(MeshBuilder& m, float road, float pierAt) {
  constexpr float kTreePitch = 3.25f;
  const float middle = -road - kPromenadeWidth / 2;
  m.Terrace(Rectangle({kPromenadeWidth / 2, middle}, {2 * road + kPromenadeWidth, kPromenadeWidth}), kKerb,
            kSeaLevel, 0);
  m.Ground(Rectangle({kPromenadeWidth / 2 - 0.5f, middle}, {2 * road + kPromenadeWidth, kPromenadeWidth - 1}),
           kLawn);
  const int trees = static_cast<int>(2 * road / kTreePitch);
  for (int i = 0; i <= trees + 1; ++i) {
    const Vec2 at{-road + 1 + i * (2 * road + 0.5f) / (trees + 1), middle};
    const float size = 0.68f + m.Random() * 0.2f;
    if (std::abs(at.x - pierAt) < 1.8f) continue;
    i % 4 == 1 ? Tree(m, at, size, kBlossom) : Tree(m, at, size);
  }
}

void Pier(MeshBuilder& m, Vec2 foot) {
  m.Box({foot.x, -0.45f, foot.y - 3.5f}, {2, 0.3f, 7}, kTimber);
  for (const float out : {1.8f, 4.3f, 6.8f}) {
    for (const float side : {-1.f, 1.f})
      m.Cylinder({foot.x + side, kSeaLevel, foot.y - out}, 0.16f, 1.2f, kWood, 5);
  }
}

/// The centre line and a zebra crossing of the street that runs along a block's front.
void StreetPaint(MeshBuilder& m, bool crossing) {
  for (int dash = -1; dash <= 1; ++dash) {
    m.Flat(Rectangle({dash * 2.4f, kPlotPitch / 2}, {1.2f, 0.14f}), kPaintLevel, kRoadPaint);
  }
  if (!crossing) return;
  for (int stripe = -2; stripe <= 2; ++stripe) {
    m.Flat(Rectangle({4.2f, kPlotPitch / 2 + stripe * 0.5f}, {0.9f, 0.27f}), kPaintLevel, kRoadPaint);
  }
}

/// The streets of a square town: only what shows between the pads, again so that no pixel is filled twice.
void Streets(MeshBuilder& m, int blocks) {
  // Wide enough to reach under the pads' round corners.
  constexpr float kPaved = kStreetWidth + 0.8f;
  const float length = blocks * kPlotPitch + kPaved;
  for (int line = 0; line <= blocks; ++line) {
    const float across = (line - blocks / 2.f) * kPlotPitch;
    m.Flat(Rectangle({0, across}, {length, kPaved}), kRoadLevel, kRoad);
    m.Flat(Rectangle({across, 0}, {kPaved, length}), kRoadLevel, kRoad);
    for (int block = 0; block < blocks; ++block) {
      const bool crossing = (line + block) % 2 == 0;
      m.At(BlockCentre(block, line - 1, blocks), 0, [&] { StreetPaint(m, crossing); });
      m.At(BlockCentre(line - 1, block, blocks), 90, [&] { StreetPaint(m, !crossing); });
    }
  }
}

/// Cars here and there. The streets along the warehouse's row are left to the delivery vans.
void Traffic(MeshBuilder& m, int blocks, int firstRow, float share) {
  m.Surroundings(Rectangle({}, Vec2{2, 2} * RoadReach(blocks)), kRoad, kRoadLevel);
  std::size_t cars = 0;
  for (int row = firstRow; row < blocks; ++row) {
    for (int column = 0; column < blocks; ++column) {
      if (m.Random() > share) continue;
      const float lane = m.Random() < 0.5f ? -1 : 1;
      const Vec3 at{m.Random() * 6 - 3, kRoadLevel, kPlotPitch / 2 + lane * kLane};
      const Rgb colour = kCarColours.at(cars++ % kCarColours.size());
      m.At(BlockCentre(column, row, blocks), cars % 2 ? 90 : 0,
           [&] { Car(m, at, lane > 0 ? 0 : 180, colour); });
    }
  }
}

void CitySide(MeshBuilder& m, int side) {
  constexpr float kRoadEdge = RoadReach(kCityBlocks);
  constexpr float kLand = kRoadEdge + kPromenadeWidth;
  const float pier = side == 0 ? BlockCentre(3, 0).x + 1.5f : (side - 2) * 20.f + 6;
  m.At({}, side * -90.f, [&] {
    Shore(m, kLand);
    Promenade(m, kRoadEdge, pier);
    Pier(m, {pier, -kLand});
    Ripples(m, kLand, 45 + side * 90.f);
    CargoShip(m, {pier - 7, -kLand - 8.6f}, 0);
    Sailboat(m, {pier - 16, -kLand - 6}, 0, kRed);
    Sailboat(m, {pier + 24, -kLand - 12}, 0, kGold);
  });
}

}  // namespace

Vec3 BlockCentre(int column, int row, int blocks) {
  const float middle = (blocks - 1) / 2.f;
  return Vec3{column - middle, 0, row - middle} * kPlotPitch;
}

std::vector<Prefab::Shape> CityLandscape() {
  std::vector<Prefab::Shape> pieces;
  pieces.emplace_back([](MeshBuilder& m) {
    Streets(m, kCityBlocks);
    Traffic(m, kCityBlocks, 1, 0.4f);
  });
  for (int side = 0; side < 4; ++side) pieces.emplace_back([side](MeshBuilder& m) { CitySide(m, side); });
  return pieces;
}

void DeliveryVan(MeshBuilder& m) {
  m.Surroundings(Rectangle({}, {kPlotPitch, kStreetWidth}), kRoad, kRoadLevel);
  Van(m, {0, kRoadLevel, 0}, 0, kBlue);
}

void ShowcaseIsland(MeshBuilder& m) {
  constexpr int kBlocks = 3;
  constexpr float kRoadEdge = RoadReach(kBlocks);
  const std::array<Prefab::Shape, kBlocks * kBlocks> town{SalesOffice,
                                                          Apartments,
                                                          FoodPlant,
                                                          Warehouse,
                                                          Exchange,
                                                          Grocery,
                                                          StillOilRig,
                                                          [](MeshBuilder& b) { Ranch(b, 2); },
                                                          [](MeshBuilder& b) { Plantation(b, 2); }};
  const auto ring = [](float beyond, float radius) {
    return RoundedRectangle({}, Vec2{2, 2} * (kRoadEdge + beyond), radius);
  };
  m.Flat(ring(8.4f, 12), kSeaLevel - 0.3f, 0x4FCBEF);
  m.Flat(ring(6.6f, 10), kSeaLevel - 0.25f, 0x7FE3EE);
  m.Flat(ring(5, 7.4f), kSeaLevel - 0.2f, kWhite);
  m.Slab(ring(4.5f, 7), kSeaLevel - 0.2f, kSeaLevel, kSand);
  m.Terrace(ring(2.2f, 3), kKerb, kSeaLevel, kRoadLevel - 0.05f);
  Streets(m, kBlocks);
  Traffic(m, kBlocks, 0, 0.75f);
  for (int i = 0; i < std::ssize(town); ++i)
    m.At(BlockCentre(i % kBlocks, i / kBlocks, kBlocks), 0, [&] { town.at(i)(m); });
  for (int i = -4; i <= 4; ++i) {
    for (const Vec2 at : {Vec2{i * 4.6f, kRoadEdge + 1.3f}, {kRoadEdge + 1.3f, i * 4.6f}}) {
      Tree(m, at, 0.75f, i % 3 ? kBush : kBlossom);
    }
  }
  Sailboat(m, {-34, 1}, 90, kRed);
  Sailboat(m, {-1, -34}, 0, kGold);
}

void Street(MeshBuilder& m, StreetTile tile) {
  constexpr float kTile = 4;
  // The turns, in degrees from +z, at which the street leaves each kind of tile.
  static const std::array<std::vector<float>, 5> kExits{
      {{}, {0, 180}, {0, 90}, {0, 90, 180}, {0, 90, 180, 270}}};
  m.Box({0, kRoadLevel, 0}, {kTile, -kRoadLevel, kTile}, kKerb);
  for (const float exit : kExits.at(static_cast<std::size_t>(tile))) {
    m.At({}, exit, [&] {
      m.Flat(Rectangle({0, (kTile - kStreetWidth) / 4}, {kStreetWidth, (kTile + kStreetWidth) / 2}), 0.01f,
             kRoad);
      m.Flat(Rectangle({0, 1.2f}, {0.14f, 0.9f}), 0.02f, kRoadPaint);
    });
  }
}

}  // namespace game::art
