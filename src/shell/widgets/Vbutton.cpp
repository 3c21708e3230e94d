/*
 * Plays the click sound first, then runs the base button's tap, then the added action.
 */
#include "shell/widgets/Vbutton.h"

#include "shell/VornSounds.h"

namespace game {

void Vbutton::Tap() {
  if (IsInteractable()) VornSounds::Audio().PlayClickButton();
  Button::Tap();
  action(*this);
}

}  // namespace game
