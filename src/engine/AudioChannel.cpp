#include "engine/AudioChannel.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <algorithm>
#include <map>

// Naming the resource keeps the linker from dropping it; the macro works only outside namespaces.
static void RegisterSounds() { Q_INIT_RESOURCE(sounds); }

namespace game::ui {
namespace {

bool outputIsOpen = false;

}  // namespace

/// One player for each clip, so that a clip is decoded only once.
struct AudioChannel::Players {
  std::map<std::string, QSoundEffect> byClip;
};

void AudioChannel::OpenOutput() {
  RegisterSounds();
  outputIsOpen = !QMediaDevices::defaultAudioOutput().isNull();
}

AudioChannel::AudioChannel(Mode mode) : mode_(mode), players_(std::make_unique<Players>()) {}

AudioChannel::~AudioChannel() = default;

void AudioChannel::Play(const std::string& clip) {
  clip_ = clip;
  if (!outputIsOpen) return;

  for (auto& [name, player] : players_->byClip) player.stop();
  const auto [entry, isNew] = players_->byClip.try_emplace(clip);
  QSoundEffect& player = entry->second;
  if (isNew) {
    player.setSource(QUrl(QString::fromStdString("qrc:/" + clip + ".wav")));
    player.setLoopCount(mode_ == Mode::Loop ? int{QSoundEffect::Infinite} : 1);
    player.setVolume(volume_);
  }
  player.play();
}

void AudioChannel::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0F, 1.0F);
  for (auto& [name, player] : players_->byClip) player.setVolume(volume_);
}

}  // namespace game::ui
