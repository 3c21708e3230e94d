#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "city/model/BuildMod.h"
#include "core/Table.h"
#include "engine/Sprite.h"
#include "shell/Records.h"

namespace game {

namespace world {
class Prefab;
}

/// A building type. Reading a goods or materials text that does not follow its format throws a Failure.
struct BuildConfig : Table<BuildConfig, wire::BuildConfig> {
  /// The goods that building one level takes; `counts[i]` belongs to `ids[i]`.
  struct Materials {
    std::vector<int> ids;
    std::vector<int> counts;
  };

  /// How long one order of a sales office runs.
  static constexpr int kSalesOrderHours = 47;

  using Table::Get;
  static Ref<BuildConfig> Get(const Ref<Building>& b);

  /// Cheapest first; types of one price keep the cache's order.
  static std::vector<Ref<BuildConfig>> Configs();
  static std::vector<Ref<BuildConfig>> GetConfigs() { return GetAll(); }
  static Ref<BuildConfig> GetByName(std::string_view name);

  /// The type of shop that sells the goods; null when only restaurants do.
  static Ref<BuildConfig> GetSellBuild(const Ref<GoodsConfig>& cfg);

  /// The workers and the managers of a building of that level, then those that one more level adds.
  static std::array<int, 4> GetWorkerNums(int lv);

  /// A building's wages and staff, as markup.
  static std::string GetInfos(const Ref<Building>& b);

  /// A building's picture by its file name.
  static game::Sprite LoadSprite(std::string_view name);

  game::Sprite Sprite() const { return LoadSprite(Img); }

  /// Its 3D template; null for a type that is shown by its picture.
  const world::Prefab* GameObj() const;

  BuildMod BMod() const { return static_cast<BuildMod>(Mod); }

  /// How long building level `lv` takes; 0 counts as 1.
  int GetSeconds(int lv) const;

  /// The wages of one sales-office order of the company.
  float WagesSales(int cid) const;

  /// The goods that the type makes or sells, in the order written; null for one that is not cached.
  std::vector<Ref<GoodsConfig>> GetGoodsList() const;

  /// Whether it is one of them. The first reading holds for the life of the record.
  bool CheckGoodsIn(int gid) const;

  /// The materials of level `lv`; 0 counts as 1.
  Materials GetRes(int lv) const;

 private:
  mutable std::set<int> gids;
};

}  // namespace game
