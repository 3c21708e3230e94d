#pragma once

#include "base/Owner.h"
#include "engine/AudioChannel.h"

namespace game {

/// The sound player: one channel for effects and one for the music. Every scene has its own, and its music
/// starts with it.
class VornSounds : public Owner {
 public:
  VornSounds();

  /// The current scene's player. Throws without a scene.
  static VornSounds& Audio() { return *_Audio; }

  /// An effect cuts off the one before it.
  void PlayClickButton() { audioSource.Play(buttonSound); }
  void PlayPopButton() { audioSource.Play(popSound); }
  void PlayBG() { bgAudioSource.Play(backgroundSound); }

  /// The volumes, from 0 to 1. They are not stored: see DeviceSettings.
  void SetValue(float value) { audioSource.SetVolume(value); }
  void SetValueBG(float value) { bgAudioSource.SetVolume(value); }

  const ui::AudioChannel& Effects() const { return audioSource; }
  const ui::AudioChannel& Music() const { return bgAudioSource; }

 private:
  static constexpr const char* buttonSound = "Sounds/tap";
  static constexpr const char* popSound = "Sounds/pop";
  static constexpr const char* backgroundSound = "Sounds/music";

  void Awake1();

  static inline Weak<VornSounds> _Audio;

  ui::AudioChannel audioSource{ui::AudioChannel::Mode::Once};
  ui::AudioChannel bgAudioSource{ui::AudioChannel::Mode::Loop};
};

}  // namespace game
