#pragma once

#include <array>
#include <map>
#include <string_view>

#include "shell/panel/VornViewUtils.h"
#include "trade/view/catalogue/GoodsItemL.h"

namespace game {

/// The goods of one category, under its name.
struct GoodsCategory : BaseMono {
  using BaseMono::BaseMono;

  ui::Text title{this, "title"};
  VornViewUtils<GoodsItemL> 产品列表{this, "产品列表"};
};

/// The catalogue's goods by category. Goods of a category that is not among `types` are not listed.
class GoodsList : public BaseMono {
 public:
  static constexpr std::array<std::string_view, 10> types = {"农业", "食品", "建筑", "时尚",   "能源",
                                                             "电子", "汽车", "航空", "原材料", "科研"};

  /// The goods of the exchange row that was tapped last; -1 before one is.
  static inline int Gid = -1;

  GoodsList(ui::Node* parent, std::string name);

  void InitShow();

  /// Lists only what the exchange trades, or only what can be researched.
  bool IsMarket = false;
  bool IsStudy = false;

  /// The rows by their goods' id.
  std::map<int, GoodsItemL*> Goods;

  VornViewUtils<GoodsCategory> _产品列表{this, "_产品列表"};

 private:
  bool Lists(const GoodsConfig& goods) const;
  void ShowCategory(GoodsCategory& category, const std::vector<Ref<GoodsConfig>>& configs);

  std::map<std::string_view, GoodsCategory*> 列表对照;
};

}  // namespace game
