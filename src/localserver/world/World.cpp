/*
 * Reads the game's fixed data from text sheets once and hands it out as one shared constant World.
 * The order in ReadWorld matters: goods rows look up their maker and sellers among the buildings,
 * so buildings come first, and Link turns recipe and material texts into ingredients only after
 * the last goods row. Parsing works on the half-built World passed by reference; after TheWorld
 * has returned, callers see it as const. A bad reference in a sheet throws instead of leaving a
 * gap.
 */
#include "localserver/world/World.h"

#include <algorithm>
#include <random>

#include "base/Failure.h"
#include "base/Strings.h"
#include "localserver/world/Sheet.h"

namespace game::server {
namespace {

// Scans in ascending id order and returns the first goods that match by name or by decimal id, so
// of two goods with the same name the lower id wins.
int GoodsId(const World& world, const std::string& nameOrId) {
  for (const auto& [id, goods] : world.goods) {
    if (goods.Name == nameOrId || std::to_string(id) == nameOrId) return id;
  }
  throw Failure("the world has no goods " + nameOrId);
}

// With goods 7 in the world, "7x3/2" gives gid 7, amount 3 and divisor 2, while "7x3" keeps
// divisor 1. Names used here must not contain "x" or a comma, as both are separators.
std::vector<Ingredient> ParseIngredients(const World& world, const std::string& text) {
  std::vector<Ingredient> ingredients;
  if (text.empty()) return ingredients;
  for (const std::string& entry : Split(text, ",")) {
    const std::vector<std::string> sides = Split(entry, "x");
    // An entry without an "x" has no second side, and at() then throws rather than reading past
    // the end.
    const std::vector<std::string> fraction = Split(sides.at(1), "/");
    ingredients.push_back({.gid = GoodsId(world, sides[0]),
                           .amount = ParseFloat(fraction[0]),
                           .divisor = fraction.size() > 1 ? ParseFloat(fraction[1]) : 1});
  }
  return ingredients;
}

// At a price of 100, amount 3 with divisor 2 adds 150. An empty list is worth 0.
float ValueOf(const World& world, const std::vector<Ingredient>& ingredients) {
  float value = 0;
  for (const Ingredient& part : ingredients)
    value += world.goods.at(part.gid).Price * part.amount / part.divisor;
  return value;
}

void AddBuildingType(World& world, const Row& row) {
  BuildingType& type = world.buildings[row.Int("id")];
  type.Id = row.Int("id");
  type.Name = row.Text("name");
  type.Mod = row.Int("kind");
  type.NeedLv = row.Int("level");
  type.Btime = row.Int("minutes");
  type.Wages = row.Float("wages");
  type.Img = row.Text("picture");
  type.ImgObj = row.Text("model");
  type.Infos = row.Text("materials");
}

// Reads goods.Id and goods.Price, so the caller must set both first. Goods without sales return
// early and keep a default retail record.
void AddRetail(GoodsType& goods, const Row& row) {
  goods.PriceSell = row.Float("retail");
  goods.Sellnum = row.Float("sales");
  if (goods.Sellnum <= 0) return;
  goods.retail = {.Id = goods.Id,
                  .PriceSell = goods.PriceSell,
                  .SellNum = goods.Sellnum,
                  .SellNumBase = goods.Sellnum,
                  .MoneyBase = goods.PriceSell / goods.Price};
}

void AddGoods(World& world, const Row& row) {
  constexpr float kValuePerTon = 500;
  GoodsType& goods = world.goods[row.Int("id")];
  goods.Id = row.Int("id");
  goods.Name = row.Text("name");
  goods.Type = row.Text("type");
  goods.Lv = row.Int("level");
  goods.Img = row.Text("picture");
  goods.Price = goods.PriceBase = row.Float("price");
  // A price of 1000 gives 1000 / 500 = 2.
  goods.Transport = goods.Price / kValuePerTon;
  goods.tick = row.Float("tick");
  goods.IsMarket = row.Text("traded") == "yes" ? 1 : 0;
  goods.Yield = row.Float("yield");
  goods.MakeUnit = row.Int("batch");
  goods.StudyId = row.Int("study");
  goods.FormulaInfo = row.Text("recipe");
  AddRetail(goods, row);

  // The maker and the sellers all get the goods id in their own lists, which is what Handles
  // searches. An unknown building id makes at() throw.
  BuildingType& maker = world.buildings.at(row.Int("maker"));
  maker.goods.push_back(goods.Id);
  goods.Makeid = maker.Name;
  // Wages per unit: a maker's 600 spread over a yield of 200 gives 3.
  goods.Wages = maker.Wages / goods.Yield;

  std::vector<std::string> sellers;
  for (const int id : ParseIds(row.Text("sellers"))) {
    world.buildings.at(id).goods.push_back(goods.Id);
    sellers.push_back(world.buildings.at(id).Name);
  }
  goods.Sellid = Join(sellers, ",");
}

/// Fills in what needs all goods to be known.
void Link(World& world) {
  for (auto& [id, goods] : world.goods) {
    goods.recipe = ParseIngredients(world, goods.FormulaInfo);
    // Ingredients count at their sheet Price, not at their Cost, so the loop may visit goods in
    // any order.
    goods.Cost = ValueOf(world, goods.recipe) + goods.Wages;
  }
  for (auto& [id, type] : world.buildings) {
    type.materials = ParseIngredients(world, type.Infos);
    type.Money = ValueOf(world, type.materials);
    type.Goods = JoinIds(type.goods);
  }
}

Rival RivalOf(const Row& row) {
  const int id = row.Int("id");
  wire::Financial finances{.Id = id,
                           .Cid = id,
                           .CvBuild = row.Long("buildings"),
                           .CvPatent = row.Long("patents"),
                           .Money = row.Long("cash"),
                           .MoneyBank = row.Long("bank")};
  // Cv is the plain sum: buildings 500, patents 200, cash 100 and bank 50 give 850.
  finances.Cv = finances.CvBuild + finances.CvPatent + finances.Money + finances.MoneyBank;
  return {.company = {.Id = id,
                      .Logoid = row.Int("logo"),
                      .Name = row.Text("name"),
                      .Lv = row.Int("level"),
                      .BuildLvAll = row.Int("levels")},
          .finances = finances,
          .ageInDays = row.Int("age")};
}

World ReadWorld() {
  World world;
  for (const Row& row : ReadSheet("buildings.txt")) AddBuildingType(world, row);
  for (const Row& row : ReadSheet("goods.txt")) AddGoods(world, row);
  Link(world);
  for (const Row& row : ReadSheet("plots.txt")) {
    const int plot = row.Int("plot");
    world.plots[plot] = {
        .Id = plot, .Lv = row.Int("level"), .Money = row.Int("cash"), .Gold = row.Int("gold")};
  }
  for (const Row& row : ReadSheet("companies.txt")) world.rivals[row.Int("id")] = RivalOf(row);
  for (const Row& row : ReadSheet("codes.txt")) {
    world.codes[row.Text("code")] = {.Code = row.Text("code"),
                                     .Money = row.Int("cash"),
                                     .Gold = row.Int("gold"),
                                     .Silver = row.Int("silver")};
  }
  return world;
}

}  // namespace

bool BuildingType::Handles(int gid) const { return std::ranges::find(goods, gid) != goods.end(); }

const World& TheWorld() {
  // Built on the first call, and only once even if threads race for it. If reading throws, nothing
  // is kept and the next call tries again.
  static const World kWorld = ReadWorld();
  return kWorld;
}

// Level 2 needs 20 * 8 + 80 * 2 = 320. The sum is done in int; at level 70 it is 6865600, which a
// float still holds exactly.
float ExperienceToLeave(int level) { return static_cast<float>(20 * level * level * level + 80 * level); }

// The standard fixes what seed_seq generates, so a seed gives the same number on every platform. A
// mixed value of 17 with count 5 gives 2; count must be positive, as it is the divisor.
int Scatter(int seed, int count) {
  std::seed_seq mixer{seed};
  std::array<std::uint32_t, 1> mixed{};
  mixer.generate(mixed.begin(), mixed.end());
  return static_cast<int>(mixed[0] % static_cast<std::uint32_t>(count));
}

}  // namespace game::server
