/*
 * Sorts the building types into five groups and lays out the chosen group as cards, three to a
 * line. Opening the panel and tapping a group button both end in 选择分组, which rebuilds the type
 * list, the button marks, the cards and the guide targets from last_idx and x. InitShow therefore
 * stores the plot before calling it.
 */
#include "city/view/construction/BuildNewPanel.h"

#include <ranges>

#include "city/model/BuildConfig.h"
#include "engine/Pictures.h"
#include "production/model/GoodsConfig.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"

namespace game {
namespace {

constexpr float kBaseHeight = 10;
constexpr float kCardHeight = 440;
constexpr int kCardsPerLine = 3;

// Ids of the building types that a guide can point at, compared with BuildConfig::Id when the
// cards are filled.
constexpr int kGrocery = 36;
constexpr int kFarm = 39;
constexpr int kApartments = 51;

}  // namespace

bool BuildNewPanel::IsInGroup(BuildMod mod, int group) {
  switch (group) {
    case 0:
      return mod == BuildMod::零售;
    case 1:
      return mod == BuildMod::生产;
    case 2:
      return mod == BuildMod::矿物;
    case 3:
      return mod == BuildMod::科研;
    case 4:
      // The range depends on the order of the enumerators in BuildMod: a kind inserted between
      // these two would be listed in this group as well.
      return mod == BuildMod::销售大楼 || (mod >= BuildMod::港口办公室 && mod <= BuildMod::销售中心);
    default:
      return false;
  }
}

void BuildNewPanel::Awake() {
  for (int k = 0; k < kGroups; ++k) {
    _Btns.at(static_cast<size_t>(k))->OnClick({this, [this, k] {
                                                 last_idx = k;
                                                 选择分组();
                                               }});
  }
}

bool BuildNewPanel::InitShow(int plot) {
  x = plot;
  选择分组();
  Guide::AddTarget(GuideID::新建_生产, &分组1);
  Guide::AddTarget(GuideID::新建_其他, &分组4);
  return true;
}

void BuildNewPanel::选择分组() {
  bCfgs.clear();
  for (const Ref<BuildConfig>& type : BuildConfig::Configs()) {
    if (IsInGroup(type->BMod(), last_idx)) bCfgs.push_back(type);
  }
  for (int k = 0; k < kGroups; ++k) _Btns.at(static_cast<size_t>(k))->SetSelected(k == last_idx);

  // The cards are kept from the last fill: a guide must not point at one that now shows another type.
  for (const int guided : {GuideID::新建_选择_生鲜商店, GuideID::新建_选择_农场, GuideID::新建_选择_公寓楼}) {
    Guide::AddTarget(guided, nullptr);
  }
  // A group's cards all show at once: their buildings and materials are painted side by side.
  std::vector<Sprite> pictures;
  for (const Ref<BuildConfig>& type : bCfgs) {
    pictures.push_back(type->Sprite());
    for (const int material : type->GetRes(1).ids) pictures.push_back(GoodsConfig::LoadSprite(material));
  }
  // Has to come before the cards are filled, since each card's InitShow sets these same pictures.
  ui::Pictures::Prepare(pictures);
  const std::vector<BuildNewItem*>& cards =
      _Scroll.InitScrollView(static_cast<int>(bCfgs.size()), kBaseHeight, kCardHeight, 0, kCardsPerLine);
  // One index serves both lists, so there must be no more cards than the count passed to
  // InitScrollView.
  for (size_t i = 0; i < cards.size(); ++i) {
    BuildNewItem& card = *cards[i];
    card.InitShow(bCfgs[i], x);
    // A guided type outside the chosen group leaves its target at the null set above.
    switch (bCfgs[i]->Id) {
      case kGrocery:
        Guide::AddTarget(GuideID::新建_选择_生鲜商店, &card.button);
        break;
      case kFarm:
        Guide::AddTarget(GuideID::新建_选择_农场, &card.button);
        break;
      case kApartments:
        Guide::AddTarget(GuideID::新建_选择_公寓楼, &card.button);
        break;
      default:
        break;
    }
  }
}

}  // namespace game
