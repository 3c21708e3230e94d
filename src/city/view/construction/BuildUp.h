#pragma once

#include "shell/panel/PanelElement.h"
#include "shell/widgets/VProgressBar.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// The status of a building under construction or being upgraded, with cancelling and speeding up with
/// gold. It hides itself for a building that is not being built.
class BuildUp : public PanelElement {
 public:
  using PanelElement::PanelElement;

  void OnShow() override;

  /// One gold for each minute, begun, that the construction has left.
  static int SpeedUpGold(const Building& building);

  VProgressBar VPBar{this, "VPBar"};
  Vbutton 取消升级{this, "取消升级"};
  Vbutton 金币加速{this, "金币加速"};

 protected:
  void Awake() override;

 private:
  void AskToCancel();
  void AskToSpeedUp();

  /// The building shown.
  Ref<Building> b;
};

}  // namespace game
