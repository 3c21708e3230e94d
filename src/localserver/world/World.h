#pragma once

#include <map>
#include <string>
#include <vector>

#include "proto/EntitysAsync.wire.h"

namespace game::server {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 3600;
inline constexpr int kDay = 86400;

inline constexpr char kProtocolVersion[] = "1.1.0";

/// `BuildConfig::Mod`.
enum class Kind {
  Plant = 0,
  Shop = 1,
  Laboratory = 2,
  Mine = 3,
  SalesOffice = 4,
  Restaurant = 5,
  PortOffice = 8,
  Apartments = 9,
  ManagementCentre = 11,
  ProductionCentre = 12,
  BrandCentre = 13,
  SalesCentre = 14,
  StorageCentre = 15,
};

/// An entry of a recipe or a list of building materials: "name or id", "x", "amount[/divisor]".
struct Ingredient {
  int gid = 0;
  float amount = 0;
  float divisor = 1;
};

struct BuildingType : wire::BuildConfig {
  std::vector<Ingredient> materials;
  std::vector<int> goods;  ///< What it makes or sells.

  Kind kind() const { return static_cast<Kind>(Mod); }
  bool IsCentre() const { return kind() >= Kind::ManagementCentre; }
  bool Produces() const {
    return kind() == Kind::Plant || kind() == Kind::Laboratory || kind() == Kind::Mine;
  }
  bool Handles(int gid) const;
};

struct GoodsType : wire::GoodsConfig {
  std::vector<Ingredient> recipe;
  float tick = 0;
  wire::GoodsSellCfg retail;  ///< Its Id is 0 when no shop sells the goods.
};

/// A company that no player runs.
struct Rival {
  wire::Company company;
  wire::Financial finances;
  int ageInDays = 0;
};

/// Everything that is the same for all players, read from resources/world.
struct World {
  std::map<int, BuildingType> buildings;
  std::map<int, GoodsType> goods;
  std::map<int, wire::LandCfg> plots;
  std::map<int, Rival> rivals;
  std::map<std::string, wire::Cdkey> codes;
};

const World& TheWorld();

inline const GoodsType& GoodsOf(int gid) { return TheWorld().goods.at(gid); }
inline const BuildingType& TypeOf(const wire::Building& building) {
  return TheWorld().buildings.at(building.Bid);
}

inline constexpr int kTopLevel = 70;

/// The experience at which a company leaves `level`.
float ExperienceToLeave(int level);

/// The day number of a game second: all of 1 January 2024 is day 1.
inline int DayOf(int second) { return (second + kDay - 1) / kDay; }

/// A number in [0, `count`) that looks random but depends on `seed` alone.
int Scatter(int seed, int count);

}  // namespace game::server
