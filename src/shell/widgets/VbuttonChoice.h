#pragma once

#include "engine/controls/Group.h"
#include "shell/widgets/Vbutton.h"

namespace game {

/// An on/off switch, off at first.
class VbuttonChoice : public Vbutton {
 public:
  VbuttonChoice(ui::Node* parent, std::string name);

  bool IsChoice() const { return Choice.IsActiveSelf(); }

  /// Runs neither action.
  void SetIsChoice(bool on) { Choice.SetActive(on); }

  /// A tap runs OnClickBefore, flips the switch, then runs OnClicked.
  Action<> OnClickBefore;
  Action<> OnClicked;

  ui::Group Choice{this, "Choice"};

 private:
  void Flip();
};

}  // namespace game
