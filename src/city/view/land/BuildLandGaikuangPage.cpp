#include "city/view/land/BuildLandGaikuangPage.h"

#include <cstdint>
#include <limits>

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "city/view/land/BuildLandPanel.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr float kDaysOffered = 3;
/// The lease of a building's plot ends once the demolition has gone before it.
constexpr float kGiveUpAfterSeconds = 0.1F;

void ShowLocked() { GM::ShowMsgBox("55号以上地块暂时锁定."); }

}  // namespace

void BuildLandGaikuangPage::Awake() {
  租地.OnClick({this, &BuildLandGaikuangPage::OnLease});
  买地.OnClick({this, &BuildLandGaikuangPage::OnBuy});
  退租.OnClick({this, &BuildLandGaikuangPage::OnGiveUp});
}

Ref<LandCfg> BuildLandGaikuangPage::PlotForSale(int shown) {
  const Ref<Company> company = Company::Self();
  const Ref<LandCfg> row = LandCfg::Get(shown);
  // The next plot of a range is its first plot plus the plots bought; a count past every plot finds none.
  const auto nextOf = [](int first, int bought) -> Ref<LandCfg> {
    const std::int64_t idx = std::int64_t{first} + bought;
    return idx <= std::numeric_limits<int>::max() ? LandCfg::Get(static_cast<int>(idx)) : nullptr;
  };
  if (row && row->Gold > 0) {
    Ref<LandCfg> next = nextOf(LandCfg::GoldLandIdx, company->LandGold);
    return next && next->Gold > 0 ? next : nullptr;
  }
  Ref<LandCfg> next = nextOf(LandCfg::MoneyLandIdx, company->LandMoney);
  return next && next->Money > 0 && next->Gold <= 0 ? next : nullptr;
}

void BuildLandGaikuangPage::OnShow() {
  const int plot = BuildLandPanel::idx;
  ShowLease(plot);
  if (plot < LandCfg::GoldLandIdx) {
    // These open with the company's level alone: nothing is for sale, and only an own lease can change.
    ShowSale(nullptr);
    租地.SetActive(bl != nullptr);
    输入框.SetActive(bl != nullptr);
    if (const Ref<LandCfg> row = LandCfg::Get(plot)) GM::ShowMsgBox(Format("Lv{0}解锁", row->Lv));
    return;
  }
  ShowSale(PlotForSale(plot));
}

void BuildLandGaikuangPage::ShowLease(int plot) {
  bl = BuildLand::GetByX(plot);
  当前租约.Set(bl ? bl->HTimeStr() : "0");
  租金.Set(GT::FNum(kGoldPerDay, 0) + " (金币/天)");
  地块编号租.Set(Format("{0} 号地", plot));
  输入框.InitShow(kDaysOffered, 1, -1, 1, 0);
  租地.SetActive(true);
  输入框.SetActive(true);
  退租.SetActive(bl != nullptr);
}

void BuildLandGaikuangPage::ShowSale(const Ref<LandCfg>& plot) {
  lcfg = plot;
  买地.SetActive(plot != nullptr);
  if (!plot) {
    买地价格.Set("");
    地块编号.Set("");
    return;
  }
  买地价格.Set(plot->Gold > 0 ? Format("{0} 金币", plot->Gold) : GT::FMoney(plot->Money));
  地块编号.Set(Format("{0} 号地", plot->Id));
}

void BuildLandGaikuangPage::OnLease() {
  const int plot = BuildLandPanel::idx;
  if (plot > kLastOpenPlot) return ShowLocked();
  if (plot < kFirstLeasedPlot && !bl) return GM::ShowMsgBox("可租赁地块编号范围:\n\n32号 到 55号之间");

  const int days = ToInt(输入框.ValueByCheck());
  const std::int64_t price = std::int64_t{days} * kGoldPerDay;
  if (Company::Self()->Gold < price) return GM::ShowMsgBox(Format("你的金币不足:{0}", price));
  BuildLand::SendAddLand(plot, days);
  UIPanel::ClosePanel();
}

void BuildLandGaikuangPage::OnBuy() {
  if (BuildLandPanel::idx > kLastOpenPlot) return ShowLocked();
  // Hidden without a plot for sale; the tap may still have been on its way.
  if (!lcfg) return;
  const Ref<Company> company = Company::Self();
  if (lcfg->Gold > 0 && company->Gold < lcfg->Gold) {
    return GM::ShowMsgBox(Format("你的金币不足{0},无法购买{1}号土地", lcfg->Gold, lcfg->Id));
  }
  if (lcfg->Money > 0 && company->Money < lcfg->Money) {
    return GM::ShowMsgBox(Format("你的现金不足{0},无法购买{1}号土地", GT::FMoney(lcfg->Money), lcfg->Id));
  }
  company->SendLandBuy(lcfg->Gold > 0);
  GM::ShowMsgInfo("买地");
  UIPanel::ClosePanel();
}

void BuildLandGaikuangPage::OnGiveUp() {
  if (!bl) return;
  const Ref<BuildLand> lease = bl;
  const Ref<Building> building = Building::GetBuildingByX(lease->X);
  if (!building) return GiveUp(lease);
  GM::ShowMsgBox("需要先拆除建筑\n确定拆除建筑吗?",
                 {this, [this, lease, building] {
                    building->SendTaskDel();
                    building->SendDel();
                    GM::VornWaitGM(kGiveUpAfterSeconds, {this, [this, lease] { GiveUp(lease); }});
                  }});
}

void BuildLandGaikuangPage::GiveUp(const Ref<BuildLand>& lease) {
  lease->SendDel();
  // The plot window, and the building window when it was opened from there.
  GM::CloseTopWindows(2);
}

}  // namespace game
