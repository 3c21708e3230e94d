#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Table.h"
#include "engine/Sprite.h"
#include "production/model/NeedGoodsItem.h"
#include "shell/Records.h"

namespace game {

/// One kind of goods in the catalogue. What needs a row that is not cached throws a Failure.
struct GoodsConfig : Table<GoodsConfig, wire::GoodsConfig> {
  static std::vector<Ref<GoodsConfig>> Configs() { return GetAll(); }
  static std::vector<Ref<GoodsConfig>> GetConfigs() { return GetAll(); }
  static std::string GetName(int gid) { return Get(gid)->Name; }
  static game::Sprite LoadSprite(int gid);

  /// Of two rows with one name, the later.
  static Ref<GoodsConfig> GetByName(const std::string& name);

  game::Sprite Sprite() const { return LoadSprite(Id); }

  /// Never null: goods that were not researched yet get an empty record.
  Ref<game::Study> Study() const;

  /// The goods that research of this one consumes, or null.
  Ref<GoodsConfig> StudyNeedCfg() const { return Get(StudyId); }

  // The exchange's price band and tick.
  float PriceSellTrade() const;
  float PriceBuyTrade() const;
  float PriceMin() const { return PriceSellTrade(); }
  float PriceMax() const { return PriceBuyTrade(); }
  float PriceUnit() const;

  std::string GetSellNeed() const { return "非常高"; }
  bool CheckPriceSellToHigh(float price) const;

  /// The inputs for `num` units of output; 0 counts as 1.
  std::vector<NeedGoodsItem> GetFormula(float num) const { return NeedGoodsItem::ToList(FormulaInfo, num); }

  /// Units that the building makes in an hour.
  float _实际产能(const Ref<Building>& b) const;

  /// Seconds that the building takes for one unit.
  float Make1NeedTime(const Ref<Building>& b) const;

 private:
  static inline std::unordered_map<std::string, Ref<GoodsConfig>> Names;
};

}  // namespace game
