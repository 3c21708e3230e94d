/*
 * Fills one block for each name in `types` with the goods that the market and study flags let
 * through. The constructor makes the blocks and keeps them by name; InitShow then collects the
 * goods, has their pictures prepared and fills the rows. InitShow reads the flags while it runs,
 * so the owner sets them before calling it.
 */
#include "trade/view/catalogue/GoodsList.h"

#include "engine/Pictures.h"
#include "production/model/GoodsConfig.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"
#include "social/model/BeginnerTaskMB.h"

namespace game {

GoodsList::GoodsList(ui::Node* parent, std::string name) : BaseMono(parent, std::move(name)) {
  _产品列表.Fill(types, [this](GoodsCategory& category, std::string_view type) {
    category.title.Set(std::string(type));
    列表对照[type] = &category;
  });
}

void GoodsList::InitShow() {
  // Gid is static and outlives a showing, so a choice left from an earlier one is dropped here.
  Gid = -1;
  Goods.clear();
  std::vector<std::pair<GoodsCategory*, std::vector<Ref<GoodsConfig>>>> shown;
  std::vector<Sprite> pictures;
  // In the order the categories are shown, which is the order their pictures are painted in.
  for (const std::string_view type : types) {
    const auto belongs = [this, type](const GoodsConfig& goods) {
      return goods.Type == type && Lists(goods);
    };
    shown.emplace_back(列表对照.at(type), GoodsConfig::Where(belongs));
    for (const Ref<GoodsConfig>& goods : shown.back().second) pictures.push_back(goods->Sprite());
  }
  ui::Pictures::Prepare(pictures);
  for (const auto& [category, goods] : shown) ShowCategory(*category, goods);
  if (IsStudy && Goods.contains(BeginnerTaskMB::kApple)) {
    Guide::AddTarget(GuideID::科研_苹果, &Goods.at(BeginnerTaskMB::kApple)->button);
  }
}

bool GoodsList::Lists(const GoodsConfig& goods) const {
  // A flag narrows the list only when set: with neither, every goods passes, and with both, a
  // goods needs both properties.
  return (!IsMarket || goods.IsMarket != 0) && (!IsStudy || goods.StudyId != 0);
}

void GoodsList::ShowCategory(GoodsCategory& category, const std::vector<Ref<GoodsConfig>>& configs) {
  category.SetActive(!configs.empty());
  category.产品列表.Fill(configs, [this](GoodsItemL& row, const Ref<GoodsConfig>& config) {
    row._GIType = IsStudy ? GoodsItemType::科研 : GoodsItemType::市场;
    row.InitShow(config, false);
    // The id comes from the row's own config, so this has to follow the row's InitShow.
    Goods[row.gcfg->Id] = &row;
  });
}

}  // namespace game
