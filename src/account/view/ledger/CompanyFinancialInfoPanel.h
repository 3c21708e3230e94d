#pragma once

#include "shell/Records.h"
#include "shell/panel/UIPanel.h"

namespace game {

/// The details of one entry of the money log.
class CompanyFinancialInfoPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  void _InitShow(const Ref<CompanyLog>& log);

  ui::Image picture{this, "picture"};
  ui::Text _log{this, "_log"};
};

}  // namespace game
