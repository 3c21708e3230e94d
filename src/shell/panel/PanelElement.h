#pragma once

#include "shell/Records.h"
#include "shell/panel/BaseMono.h"

namespace game {

class UIPanel;

/// A page or sub-view of a window. It is hidden until it is shown.
class PanelElement : public BaseMono {
 public:
  PanelElement(ui::Node* parent, std::string name);

  /// Showing runs OnShow, also when the page was shown already.
  void SetShow(bool IsShow);
  void Hide() { SetActive(false); }

  /// Draws the page from the caches.
  virtual void OnShow() = 0;

  /// The window that has this page on a tab is closing.
  virtual void OnPanelClose() {}

  /// The building on show; null unless CurrentPanel is active.
  static Ref<Building> CurrentBuild();
  static void SetCurrentBuild(Ref<Building> building) { _CurrentBuild = std::move(building); }

  static inline Weak<UIPanel> CurrentPanel;
  static inline Ref<GoodsConfig> CurrentGoodsConfig;

  /// Set by UIPanel::Page, after the page's first showing.
  Weak<UIPanel> RootPanel;

 private:
  static inline Ref<Building> _CurrentBuild;
};

}  // namespace game
