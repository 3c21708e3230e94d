/*
 * Ties two switches to the device settings: a click stores the box's state, and OnShow reads the
 * stored values back. The Switch values index the array, so their orders must match.
 */
#include "account/view/settings/SysSelfMB.h"

#include "shell/DeviceSettings.h"

namespace game {

void SysSelfMB::Awake() {
  单选框组[kRenameBox].OnClicked = {
      this, [this] { DeviceSettings::Set建筑改名框(单选框组[kRenameBox].IsChoice()); }};
  单选框组[kWarningIcons].OnClicked = {
      this, [this] { DeviceSettings::Set建筑提示图标(单选框组[kWarningIcons].IsChoice()); }};
}

void SysSelfMB::OnShow() {
  单选框组[kRenameBox].SetIsChoice(DeviceSettings::建筑改名框());
  单选框组[kWarningIcons].SetIsChoice(DeviceSettings::建筑提示图标());
}

}  // namespace game
