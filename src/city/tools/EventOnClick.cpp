/*
 * Shows a model's number and volume when it is tapped.
 */
#include "city/tools/EventOnClick.h"

#include "base/Format.h"
#include "shell/GM.h"

namespace game {

void EventOnClick::InitShow(int newBid, float newVolume) {
  bid = newBid;
  volume = newVolume;
}

void EventOnClick::OnPointerClick(const world::Pointer& at) {
  // A pointer that has moved a pixel or more since the press counts as a drag and shows nothing.
  if (Length(at.pixels - position) < 1) GM::ShowMsgBox(Format("ID:{0} 体积:{1}", bid, volume));
}

}  // namespace game
