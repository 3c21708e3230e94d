#include "city/view/building/BuildGaikuang.h"

#include "account/view/settings/SysPanel.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "city/view/land/BuildLandPanel.h"
#include "shell/DeviceSettings.h"
#include "shell/GM.h"

namespace game {

void BuildGaikuang::Awake() {
  租赁按钮.OnClick({this, &BuildGaikuang::OpenPlot});
  改名按钮.OnClick({this, &BuildGaikuang::Rename});
  关闭按钮.OnClick({this, &BuildGaikuang::OpenSettings});
  BuildLand::DMgr.AddListener(DCmd::DataLoad, {this, &BuildGaikuang::ShowLease});
}

void BuildGaikuang::OnShow() {
  // The building's picture is painted beside the main thread while the state's section is made, which is why
  // that section is shown first: the picture's own section then finds it painted, or nearly, the first time.
  建筑介绍.PreparePicture();
  建筑状态显示.SetShow(true);
  建筑介绍.SetShow(true);
  ShowLease();
  const Ref<Building> b = CurrentBuild();
  if (b) 改名输入框.Set(b->Name());
  改名框.SetActive(DeviceSettings::建筑改名框());
}

void BuildGaikuang::ShowLease() {
  const Ref<Building> b = CurrentBuild();
  const Ref<BuildLand> lease = b ? BuildLand::GetByX(b->X) : nullptr;
  租约.SetActive(lease != nullptr);
  if (lease) 租约提示.Set(lease->HTimeStr());
}

void BuildGaikuang::OpenPlot() {
  if (const Ref<Building> b = CurrentBuild()) UIPanel::Open<BuildLandPanel>().InitShow(b->X).Page(0);
}

void BuildGaikuang::Rename() {
  const Ref<Building> shown = CurrentBuild();
  const Ref<Building> b = shown ? shown->Refresh() : nullptr;
  if (!b) return;
  if (改名输入框.Get() == b->Name()) {
    GM::ShowMsgInfo("名字相同,无需更改");
    return;
  }
  b->SendNameModify(改名输入框.Get(), {kStatic, [] { GM::ShowMsgInfo("改名成功"); }});
}

void BuildGaikuang::OpenSettings() {
  SysPanel& settings = UIPanel::Open<SysPanel>().Init();
  settings.Page(1);
  // The box follows the setting as soon as the settings close.
  settings.OnCloseActOnce = {this, &BuildGaikuang::OnShow};
}

}  // namespace game
