#include "city/view/building/BuildInfo.h"

#include "account/model/Company.h"
#include "base/Format.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "city/view/building/BuildPanel.h"
#include "city/view/construction/BuildUpPanel.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/GuideID.h"
#include "shell/guide/Guide.h"
#include "shell/panel/UIPanel.h"

namespace game {
namespace {

constexpr int kWorkersPerLevel = 100;

/// The building's share of the company's managers.
float ManagersOf(const Building& b) {
  const Ref<Company> company = Company::Self();
  if (!company || company->BuildLvAll == 0) return 0;
  return static_cast<float>(b.Lv) / static_cast<float>(company->BuildLvAll) *
         static_cast<float>(company->WorkerMgrNum());
}

/// Closes the window that showed the building, if it is still on top.
void CloseBuildingWindow() {
  if (UIPanel::Top() && UIPanel::Top() == PanelElement::CurrentPanel.Get()) UIPanel::ClosePanel();
}

}  // namespace

void BuildInfo::Awake() {
  升级.OnClick({this, &BuildInfo::Upgrade});
  拆除.OnClick({this, &BuildInfo::AskToDemolish});
  移动.OnClick({this, &BuildInfo::Store});
  // The type's sheet comes with the encyclopedia.
  问号.SetInteractable(false);
  Building::DMgr.AddListener(DCmd::DataLoad, {this, &BuildInfo::OnShow});
}

Ref<Building> BuildInfo::Shown() {
  const Ref<Building> shown = CurrentBuild();
  return shown ? shown->Refresh() : nullptr;
}

void BuildInfo::PreparePicture() const {
  if (const Ref<Building> b = Shown()) 建筑图片.PaintAhead(b->Sprite());
}

void BuildInfo::OnShow() {
  Guide::AddTarget(GuideID::建筑_升级, &升级);
  const Ref<Building> b = Shown();
  if (!b) return;

  建筑图片.Set(b->Sprite());
  Lv.Set(Format("Lv.{0}", b->Lv));
  const Ref<BuildConfig> type = b->Config();
  if (static_cast<int>(type->BMod()) > static_cast<int>(BuildMod::公寓)) {
    工资.Set(Format("{0} 金币/天", type->Wages));
  } else {
    工资.Set(GT::FMoney(b->Wages()) + "/h");
  }
  工人.Set(GT::FNum(static_cast<double>(b->Lv) * kWorkersPerLevel, 0));
  管理人员.Set(GT::FNum(ManagersOf(*b), 0));
}

void BuildInfo::Upgrade() {
  const Ref<Building> b = Shown();
  if (!b) return;
  if (b->Config()->BMod() == BuildMod::矿物 && b->Lv == 1 && b->FengDuMax() < kLeastAbundanceToUpgrade) {
    GM::ShowMsgBox(
        "当前资源丰度[" + GT::FPer(b->FengDuMax(), 2) +
            "]太低!\n无法升级,你需要先勘探!\n升级至少需要资源丰度75%以上\n因为升级之后无法再行勘探!"
            "\n是否跳转到详情页面勘探资源?",
        {this, [b] {
           // The exploration is on the details page.
           if (BuildPanel* window = UIPanel::Existing<BuildPanel>()) window->InitShow(b, 1);
         }});
    return;
  }
  UIPanel::Open<BuildUpPanel>().InitShow(b);
}

void BuildInfo::AskToDemolish() {
  GM::ShowMsgBox("你确定要拆除建筑吗?\n拆除3级及以上建筑将会损失一部分材料!",
                 {this, [] {
                    // The window also closes on the deletion itself; then there is nothing more to close.
                    if (const Ref<Building> b = Shown()) b->SendDel(Action<>{kStatic, &CloseBuildingWindow});
                  }});
}

void BuildInfo::Store() {
  const Ref<Building> b = Shown();
  if (!b) return;
  b->SendMove(Building::kStored, {kStatic, [] {
                                    if (const Ref<Building> stored = Shown(); stored && stored->X < 0)
                                      GM::ShowMsgInfo("选一块空地放下建筑");
                                    // The window has closed itself on the record that stands off the map.
                                    CloseBuildingWindow();
                                  }});
}

}  // namespace game
