#pragma once

#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "proto/Msg.h"
#include "shell/Records.h"

namespace game {

/// One line of needed goods: an input of a recipe, a need of an order, or a line of automatic supply.
struct NeedGoodsItem : wire::NeedGoodsItem {
  /// Reads a recipe such as "水x3,4x1/2": entries of a goods' name or id, "x", and an amount with an optional
  /// divisor. Each amount is multiplied by `times`; 0 counts as 1. Throws a Failure for an unknown name or an
  /// unreadable amount.
  static std::vector<NeedGoodsItem> ToList(std::string_view info, float times);

  NeedGoodsItem() = default;
  NeedGoodsItem(int gid, float num);

  /// From one entry of a recipe. An entry without exactly one "x" is logged and gives an empty line.
  NeedGoodsItem(std::string_view str, float times);

  Ref<GoodsConfig> GCfg() const;
  Ref<game::Trade> Trade() const;

  /// What the amount costs at the top of the exchange's price band.
  float MoneyBuyInTrade() const;

  /// False for a sell line of automatic supply. Not on the wire.
  bool IsBuy = true;
};

}  // namespace game
