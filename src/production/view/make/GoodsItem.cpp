/*
 * Fills the card of one goods in a building and opens the order dialog from it. InitShow first
 * settles the kind of building and the abundance, because the description and a later tap depend
 * on both. Shops show stock, price and demand; mines add a graded abundance; other buildings show
 * capacity, wages and stock. Choose turns down poor mines, and for shops it opens nothing.
 */
#include "production/view/make/GoodsItem.h"

#include "account/model/Company.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "production/model/Study.h"
#include "production/view/make/BuildMakeSetPanel.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"
#include "social/model/BeginnerTaskMB.h"

namespace game {
namespace {

constexpr float kLeastAbundance = 0.5F;
constexpr float kProfitableAbundance = 0.7F;
constexpr int kLastGuidedTask = 98;

// The thresholds must stay in falling order, as the first one exceeded wins. They are exclusive:
// 0.7 gets the grade of 0.6, while 0.6 itself falls through to the lowest.
std::string_view GradeOf(float abundance) {
  constexpr std::pair<float, std::string_view> kGradesAbove[] = {
      {0.95F, " (<b><color=#FF0000>极好</color></b>)"},
      {0.9F, " (<b><color=#FF00FF>很好</color></b>)"},
      {0.85F, " (<b><color=#7373FF>较好</color></b>)"},
      {0.8F, " (<b>一般</b>)"},
      {0.6F, " (<b>较差</b>)"},
  };
  for (const auto& [threshold, grade] : kGradesAbove) {
    if (abundance > threshold) return grade;
  }
  return " (<b>很差</b>)";
}

}  // namespace

void GoodsItem::Awake() {
  _设置.OnClick({this, &GoodsItem::Choose});
  // They would open the profit calculator and the research dialog, which the game does not have yet.
  for (Vbutton* button : {&imageButton, &_问号按钮, &科研按钮}) button->SetInteractable(false);
}

void GoodsItem::InitShow(const Ref<GoodsConfig>& goods, const Ref<Building>& building, int place) {
  cfg = goods;
  b = building;
  idx = place;
  _BuildMod = b->Config()->BMod();
  // An unsurveyed mine keeps 0, which Choose treats as too poor, so it cannot be given an order
  // yet. The kind of building must be set first, as this line tests it.
  fd = _BuildMod == BuildMod::矿物 && !IsUnsurveyed() ? b->FengDu(cfg->Id) : 0;

  const auto study = cfg->Study();
  _title.Set(cfg->Name);
  _image.Set(cfg->Sprite());
  _Star.InitShow(study->Star());
  _Star.SetActive(_BuildMod != BuildMod::零售);
  // Marks goods that have a research input but no star yet.
  需要科研.SetActive(cfg->StudyId != 0 && study->Star() <= 0);
  生产熟练度._InitShowValue(static_cast<float>(study->PExpHave()), static_cast<float>(study->PExpNeed()), "");
  // The texts mix \r\n and \n. Splitting at \n and trimming each piece drops the stray \r, so both
  // give clean rows.
  _description.Fill(Split(Description(*study), "\n"),
                    [](ui::Text& row, const std::string& line) { row.SetRich(std::string(Trim(line))); });

  // Only the apple card of a farm becomes the guide's target, and only up to task 98. MakeInfo
  // clears the target before it fills the cards, so an old one does not linger.
  const bool isGuided = cfg->Id == BeginnerTaskMB::kApple && b->Bid == BeginnerTaskMB::kFarm;
  if (isGuided && Company::Self()->BeginnerIdx <= kLastGuidedTask)
    Guide::AddTarget(GuideID::生产_苹果, &_设置);
}

// True only while a building of level 1 is under construction; during later upgrades the abundance
// is known.
bool GoodsItem::IsUnsurveyed() const { return b->BAct() == BAct::Build && b->Lv == 1; }

std::string GoodsItem::Description(const Study& study) const {
  const auto stock = Goods::GetInventoryQuantity(cfg->Id, 0);
  if (_BuildMod == BuildMod::零售) {
    return Format("<b>库存:</b>{0}\r\n<b>均价:</b>{1}\r\n<b>需求:</b>{2}", stock, GT::FMoney(cfg->PriceSell),
                  cfg->GetSellNeed());
  }
  const bool isMine = _BuildMod == BuildMod::矿物;
  if (isMine && IsUnsurveyed()) return "产能:</b>未知\n工资:</b>未知\n丰度:</b> 计算中..";

  const std::string capacity = GT::FNum(cfg->_实际产能(b), 0);
  // The proficiency level lowers the management part of the wages, so the card shows what is left
  // after that cut.
  const std::string wages = GT::FMoney(b->Wages() - b->WagesMgrLower(study.Plv()));
  if (isMine) {
    return Format(
        "<b>产能:</b> {0}/小时\r\n<b>工资:</b> {1}/小时\r\n<b>丰度:</b> {2}{3}\n<b>熟练度:</b> Lv.{4} / {5}",
        capacity, wages, GT::FPer(fd, 2), GradeOf(fd), study.Plv(), study.Star());
  }
  return Format(
      "<b>产能:</b> {0}/小时\r\n<b>工资:</b> {1}/小时\r\n<b>库存:</b> {2}\n<b>熟练度:</b> Lv.{3} / {4}",
      capacity, wages, stock, study.Plv(), study.Star());
}

void GoodsItem::Choose() {
  const bool isMine = _BuildMod == BuildMod::矿物;
  // In a mine, 0.45 is refused, 0.65 opens the dialog after a warning of losses, and 0.7 opens it
  // without one.
  if (isMine && fd < kLeastAbundance) {
    // Only a mine of the first level can be explored again.
    GM::ShowMsgBox(
        "当前丰度[" + GT::FPer(fd, 2) +
        (b->Lv <= 1 ? "]过低\n请先进行资源勘探!" : "]过低\n无法进行生产!\n可以拆掉重建,在1级时候勘探资源!"));
    return;
  }
  if (isMine && fd < kProfitableAbundance) GM::ShowMsgInfo("资源丰度过低,容易亏损!");
  if (_BuildMod != BuildMod::零售) UIPanel::Open<BuildMakeSetPanel>().InitShow(cfg, b);
}

}  // namespace game
