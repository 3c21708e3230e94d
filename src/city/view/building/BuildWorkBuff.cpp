/*
 * Shows a centre's paid period, daily price and effect, and asks for confirmation before renewing
 * or ending it. OnShow stores the refreshed building in b, which the other methods read. Each
 * confirmation captures its own reference to the centre, so showing another building meanwhile
 * does not redirect the request.
 */
#include "city/view/building/BuildWorkBuff.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr float kDaysAtFirst = 3;
constexpr float kMostDays = 999;

struct Effect {
  const char* title;
  int perLevel;
  /// Supply lines, not a percentage.
  bool isCount = false;
};

/// What a centre does for the company, by its kind.
std::optional<Effect> EffectOf(BuildMod mod) {
  // Kinds without an entry give nullopt, and ShowEffect then leaves its texts untouched.
  switch (mod) {
    case BuildMod::管理中心:
      return Effect{"管理费率下降", 10};
    case BuildMod::生产中心:
      return Effect{"生产速度提升", 1};
    case BuildMod::品牌中心:
      return Effect{"零售品质加成", 10};
    case BuildMod::销售中心:
      return Effect{"销售速度提升", 1};
    case BuildMod::仓储中心:
      return Effect{"自动买卖商品", 1, true};
    default:
      return std::nullopt;
  }
}

}  // namespace

void BuildWorkBuff::Awake() {
  续费.OnClick({this, &BuildWorkBuff::AskToRenew});
  终止.OnClick({this, &BuildWorkBuff::AskToEnd});
}

void BuildWorkBuff::OnShow() {
  const Ref<Building> shown = CurrentBuild();
  b = shown ? shown->Refresh() : nullptr;
  if (b) {
    时间进度条._InitShowTime(b->Starttime, b->Overtime, true);
    金币工资.Set(Format("{0}", b->Config()->Wages * static_cast<float>(b->Lv)));
    ShowEffect();
    // The period counts as over from the very second of Overtime; from then on the reminder
    // replaces the button for ending it.
    const bool hasRunOut = GT::Seconds() >= b->Overtime;
    消耗金币提醒.SetActive(hasRunOut);
    终止.SetActive(!hasRunOut);
  }
  续费天数.InitShow(kDaysAtFirst, 1, kMostDays, 1, 0);
}

void BuildWorkBuff::ShowEffect() {
  const std::optional<Effect> effect = EffectOf(b->Config()->BMod());
  if (!effect) return;
  建筑效果标题.Set(effect->title);
  // The effect grows linearly with the level: a level 3 centre with 10 per level shows 30%.
  const int value = b->Lv * effect->perLevel;
  建筑效果.Set(effect->isCount ? Format("{0}条", value) : Format("{0}%", value));
}

void BuildWorkBuff::AskToRenew() {
  if (!b) return;
  const float days = 续费天数.ValueByCheck();
  // The same daily price as on the page, times the days: 5 days at level 2 with wages of 10 cost
  // 100 gold.
  const float gold = days * static_cast<float>(b->Lv) * b->Config()->Wages;
  GM::ShowMsgBox(Format("确定要续费吗?\n续费需要{0}金币", gold),
                 {this, [centre = b, days] {
                    centre->SendRenew(ToInt(days), {kStatic, [] { GM::ShowMsgInfo("成功续费"); }});
                  }});
}

void BuildWorkBuff::AskToEnd() {
  if (!b) return;
  GM::ShowMsgBox("你确定要终止吗?\n终止可退还一半金币", {this, [centre = b] { centre->SendTaskDel(); }});
}

}  // namespace game
