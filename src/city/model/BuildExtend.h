#pragma once

#include <string>
#include <vector>

#include "core/Table.h"

namespace game {

struct NeedGoodsItem;

/// What does not fit into a building's record; its Id is the building's. By the building's kind, `Info` holds
/// a mine's abundance values, a shop's selection, a sales office's orders or the storage centre's supply
/// lines.
struct BuildExtend : Table<BuildExtend, wire::BuildExtend> {
  /// The cached record, or an empty one of the own company that is not cached.
  static Ref<BuildExtend> GetOrNew(int id);

  /// One supply line: 0 to buy or 1 to sell, goods, quality, target stock and price, as in "0,12,3,500,8.5".
  static std::string Need2Info(const NeedGoodsItem& need);

  /// The supply lines of `Info` that can be read.
  std::vector<NeedGoodsItem> GetNeeds() const;
};

}  // namespace game
