/*
 * Sends the player from an idle building to tab 1 of the current window.
 */
#include "city/view/building/BuildNull.h"

#include "shell/panel/UIPanel.h"

namespace game {

void BuildNull::Awake() {
  去设置.OnClick({this, [] {
                    if (CurrentPanel) CurrentPanel->Page(1);
                  }});
}

}  // namespace game
