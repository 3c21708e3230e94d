#pragma once

#include "shell/panel/PanelElement.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// What every building has: its picture, level, wages and staff, and the buttons to upgrade, move and
/// demolish it and to read its type's sheet.
class BuildInfo : public PanelElement {
 public:
  /// A mine below this abundance must be explored before its first upgrade, which ends exploring.
  static constexpr float kLeastAbundanceToUpgrade = 0.75F;

  using PanelElement::PanelElement;

  void OnShow() override;

  /// Starts painting, beside the main thread, the picture of the building that it is about to show, for a
  /// page that makes other items first.
  void PreparePicture() const;

  ui::Image 建筑图片{this, "建筑图片"};
  ui::Text Lv{this, "Lv"};
  ui::Text 工资{this, "工资"};
  ui::Text 工人{this, "工人"};
  ui::Text 管理人员{this, "管理人员"};
  Vbutton 升级{this, "升级"};
  Vbutton 移动{this, "移动"};
  Vbutton 拆除{this, "拆除"};
  Vbutton 问号{this, "问号"};

 protected:
  void Awake() override;

 private:
  static Ref<Building> Shown();
  void Upgrade();
  void AskToDemolish();
  void Store();
};

}  // namespace game
