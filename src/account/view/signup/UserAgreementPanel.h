#pragma once

#include "shell/panel/UIPanel.h"

namespace game {

/// The user agreement; its text is in its template.
class UserAgreementPanel : public UIPanel {
 public:
  using UIPanel::UIPanel;
};

}  // namespace game
