#include "production/view/make/MakeInfo.h"

#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "shell/GM.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"

namespace game {
namespace {

constexpr float kCardPitch = 220;
constexpr float kPageMargin = 20;
constexpr float kRunningBoxPitch = 230;
constexpr float kExplorationPitch = 210;

}  // namespace

void MakeInfo::OnEnable() {
  for (const Cmd result : {Cmd::BuildingResource, Cmd::StudyAdd}) {
    GM::AddListener(result, Action<>{this, &MakeInfo::OnShow});
  }
  // The game has no exploration yet.
  explore.SetInteractable(false);
}

void MakeInfo::OnShow() {
  // The replies that it listens for also come while no building is on show.
  const auto shown = CurrentBuild();
  const auto b = shown ? shown->Refresh() : nullptr;
  if (!b) return;

  const bool isMaking = b->BAct() == BAct::Make;
  const bool mayExplore = b->BAct() == BAct::None && b->Config()->BMod() == BuildMod::矿物 && b->Lv == 1;
  生产过程.SetShow(isMaking);
  资源勘探.SetActive(mayExplore);

  const auto goods = b->Config()->GetGoodsList();
  const float baseHeight = (isMaking ? kRunningBoxPitch : kPageMargin) + (mayExplore ? kExplorationPitch : 0);
  // The cards are kept from the last fill: the guide must not point at one that now shows other goods.
  Guide::AddTarget(GuideID::生产_苹果, nullptr);
  GoodsItems.SizeScrollView(static_cast<int>(goods.size()), baseHeight, kCardPitch);
  GoodsItems.Fill(goods, [&b, idx = 0](GoodsItem& card, const Ref<GoodsConfig>& config) mutable {
    card.InitShow(config, b, idx++);
  });
}

}  // namespace game
