#pragma once

#include <array>

#include "city/model/BuildMod.h"
#include "city/view/construction/BuildNewItem.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// The catalogue of building types for an empty plot, one group of kinds at a time. It opens on the group
/// shown last. Restaurants and the storage centre are not offered.
class BuildNewPanel : public UIPanel {
 public:
  static constexpr int kGroups = 5;

  using UIPanel::UIPanel;

  bool InitShow(int plot);

  /// Whether a type of that kind is listed in the group.
  static bool IsInGroup(BuildMod mod, int group);

  Vbutton 分组0{this, "分组0"};
  Vbutton 分组1{this, "分组1"};
  Vbutton 分组2{this, "分组2"};
  Vbutton 分组3{this, "分组3"};
  Vbutton 分组4{this, "分组4"};
  const std::array<Vbutton*, kGroups> _Btns{&分组0, &分组1, &分组2, &分组3, &分组4};
  VornViewUtils<BuildNewItem> _Scroll{this, "_Scroll"};

  /// The types of the group shown.
  std::vector<Ref<BuildConfig>> bCfgs;

  /// The group shown.
  int last_idx = 0;

  /// The plot to build on.
  int x = 0;

 protected:
  void Awake() override;

 private:
  void 选择分组();
};

}  // namespace game
