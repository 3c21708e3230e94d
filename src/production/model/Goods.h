#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Table.h"
#include "engine/Sprite.h"
#include "production/model/NeedGoodsItem.h"
#include "shell/Records.h"

namespace game {

/// One stack in the warehouse: all units of one goods at one quality. A stack that the player has locked is
/// left out of every count, cost, take and average.
struct Goods : Table<Goods, wire::Goods> {
  /// As the amount to average over: the whole free stock.
  static constexpr std::int64_t kAllStock = -1;

  static std::vector<Ref<Goods>> ListByCid(int cid);

  /// The stack of exactly this quality, even a locked one, or null.
  static Ref<Goods> GetByGidQuality(int gid, int quality);

  /// The free units of this quality or better.
  static std::int64_t GetInventoryQuantity(int gid, int quality);

  /// The average quality of the best `needNum` free units; 0 without any.
  static float GetQuantityInventory(int gid, std::int64_t needNum);

  /// What the worst `num` free units cost.
  static double GetCostInventory(int gid, std::int64_t num);

  /// Fills `takeGoods` with copies of the stacks that would meet the needs and tells whether all are met.
  /// Each need is left holding what it still lacks.
  static bool TryTakes(std::vector<NeedGoodsItem>& needs, std::vector<Goods>& takeGoods,
                       bool qualityDescending);

  Ref<Goods> Refresh() const { return Get(Id); }
  Ref<GoodsConfig> Config() const;
  Ref<game::Trade> Trade() const;
  std::string Name() const;
  game::Sprite Sprite() const;

  /// Switches the lock. The change arrives as a table update; `act` is not registered.
  void SendLock(const Action<>& act = {}) const;

  /// Revalues the stack. A cost too far from the goods' base price is refused with a toast.
  void SendUnitCost(float unitCost) const;

  void SendSellMarket(float price, int sellNum, const ReplyHandler& act = {}) const;

  /// Offers the goods to company `cid`. Below the level for contracts it is refused with a box.
  void SendSellContract(int cid, float price, int sellNum, const ReplyHandler& act = {}) const;
};

}  // namespace game
