#pragma once

#include <optional>

#include "city/view/building/BuildGaikuang.h"
#include "city/view/building/BuildXQing.h"
#include "city/view/building/JiluMB.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// The window of one building of the player's city. Its pages read the building from
/// PanelElement::CurrentBuild, and after every reply about a building they are drawn again.
class BuildPanel : public UIPanel {
 public:
  /// The least game time between two showings of a building's warning.
  static constexpr int kWarningSeconds = 120;

  using UIPanel::UIPanel;

  /// Shows the building on tab `page`, or on the tab shown last; null when the window has closed itself
  /// instead, for a building that stands off the map or on a plot that is no longer open. An opener that
  /// selects a tab gives it here, so that no other tab is shown, and made and painted, on the way to it.
  BuildPanel* InitShow(const Ref<Building>& b, std::optional<int> page = std::nullopt);

  /// Shows the cache's newer record of the building on show, if there is one.
  void OnRefresh();

  ui::Text 标题{this, "标题"};
  BuildGaikuang 概况{this, "概况"};
  BuildXQing 详情{this, "详情"};
  JiluMB 记录{this, "记录"};

  /// When the last warning was shown.
  int lasttime = 0;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnDeleted();
};

}  // namespace game
