#pragma once

#include <memory>

#include "platform/Device.h"
#include "shell/DeviceSettings.h"
#include "shell/panel/PanelElement.h"
#include "shell/widgets/VbuttonChoice.h"

namespace game {

/// The settings page for the sound, the map and the account.
class SysSetMB : public PanelElement, public DeviceSettings {
 public:
  using PanelElement::PanelElement;

  void OnShow() override {}

  /// Closes the connection for good and starts the app afresh; away from a phone it only quits.
  void ReStartGame();

  ui::Input 激活码{this, "激活码"};
  Vbutton 退出账号{this, "退出账号"};
  Vbutton 激活码领取{this, "激活码领取"};
  Vbutton 重置账号{this, "重置账号"};
  Vbutton 绑定TAP{this, "绑定TAP"};
  Vbutton 测试按钮{this, "测试按钮"};
  ui::Slider 音量大小{this, "音量大小"};
  ui::Slider 背景音量大小{this, "背景音量大小"};
  VbuttonChoice 地图防卡顿{this, "地图防卡顿"};
  ui::Text 当前版本{this, "当前版本"};

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void WireVolumes();
  void Redeem();

  void ShowBinding();
  void Bind();
  void SendToken(const std::string& token);

  void LogOut();
  void AskToReset();
  void ConfirmReset();
  void SendReset();
  void RestartSoon();

  /// Null away from a phone.
  std::shared_ptr<platform::RestartComponent> jo;
};

}  // namespace game
