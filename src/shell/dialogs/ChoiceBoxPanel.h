#pragma once

#include "shell/panel/UIPanel.h"

namespace game {

/// A window of one button per choice. A tap closes it, then runs the choice's action.
class ChoiceBoxPanel : public UIPanel {
 public:
  struct Choice {
    std::string label;
    Action<> action;
  };

  using UIPanel::UIPanel;

  void InitShow(const std::vector<Choice>& dis);

  VornViewUtils<Vbutton> items{this, "items"};
};

}  // namespace game
