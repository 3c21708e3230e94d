#pragma once

#include <memory>
#include <string>

namespace game::ui {

/// Plays one clip at a time. A clip is named by its resource path, such as "Sounds/tap".
class AudioChannel {
 public:
  enum class Mode { Once, Loop };

  /// Lets channels be heard from now on, provided that the device has an audio output.
  static void OpenOutput();

  explicit AudioChannel(Mode mode);
  ~AudioChannel();

  /// Starts `clip` from its beginning and cuts off what was playing.
  void Play(const std::string& clip);

  /// From 0 to 1; takes effect at once.
  void SetVolume(float volume);

  /// The clip that was started last.
  const std::string& Clip() const { return clip_; }
  float Volume() const { return volume_; }

 private:
  struct Players;

  Mode mode_;
  std::string clip_;
  float volume_ = 1;
  std::unique_ptr<Players> players_;
};

}  // namespace game::ui
