/*
 * Constructing a player makes it the current one, takes the volumes from DeviceSettings, then
 * starts the music.
 */
#include "shell/VornSounds.h"

#include "shell/DeviceSettings.h"

namespace game {

VornSounds::VornSounds() {
  _Audio = this;
  Awake1();
}

void VornSounds::Awake1() {
  SetValue(DeviceSettings::SoundsValue());
  SetValueBG(DeviceSettings::SoundsValueBG());
  PlayBG();
}

}  // namespace game
