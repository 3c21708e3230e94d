/*
 * Keeps the switch's state in whether Choice is active, so OnClickBefore sees the old state and
 * OnClicked the new.
 */
#include "shell/widgets/VbuttonChoice.h"

namespace game {

VbuttonChoice::VbuttonChoice(ui::Node* parent, std::string name) : Vbutton(parent, std::move(name)) {
  SetIsChoice(false);
  OnClick({this, &VbuttonChoice::Flip});
}

void VbuttonChoice::Flip() {
  OnClickBefore();
  SetIsChoice(!IsChoice());
  OnClicked();
}

}  // namespace game
