// Synthesises the game's sounds as WAV files. The build runs it: make-sounds OUTPUT_FOLDER

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <span>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;

/// One overtone of an instrument.
struct Partial {
  // Multiple of the note's own frequency.
  double ratio;
  double level;
  // Time in which the overtone falls to 1/e, about 37 percent, of its level.
  double decaySeconds;
};

struct Instrument {
  // Must be above zero, since Play divides by it.
  double attackSeconds;
  // Includes the closing ramp, which takes the last fifth: 5 * (1 - progress) drops below 1 once
  // progress passes 0.8, for kMusicBox at 1.92 s.
  double lengthSeconds;
  std::array<Partial, 3> partials;
  /// How far the pitch rises over the note, as a share of its frequency.
  double glide = 0;
};

constexpr Instrument kWoodBlock{0.001, 0.08, {{{1, 1, 0.016}, {2.4, 0.4, 0.008}, {3.9, 0.2, 0.004}}}};
// The glide of 1.4 brings the pitch to 2.4 times its starting frequency by the end, so note 67
// climbs from 392 Hz to about 940 Hz.
constexpr Instrument kBubble{0.006, 0.16, {{{1, 1, 0.045}, {2, 0.2, 0.03}, {3, 0.05, 0.02}}}, 1.4};
constexpr Instrument kMusicBox{0.004, 2.4, {{{1, 1, 0.55}, {2, 0.18, 0.25}, {4, 0.07, 0.08}}}};
constexpr Instrument kHarp{0.012, 2.0, {{{1, 1, 0.45}, {2, 0.25, 0.22}, {3, 0.08, 0.12}}}};
constexpr Instrument kBass{0.03, 2.6, {{{1, 1, 0.9}, {2, 0.35, 0.5}, {3, 0.08, 0.3}}}};

/// Mono samples in a ring: what rings on past the end sounds at the start, so a loop has no seam.
class Track {
 public:
  // The time must cover at least one sample, because Play takes positions modulo the number of
  // samples.
  explicit Track(double seconds) : samples_(SampleAt(seconds)) {}

  // Adds to what the ring already holds, so notes may overlap. The sums may go beyond 1, as Write
  // scales them at the end.
  void Play(const Instrument& instrument, double start, double hertz, double level) {
    const std::size_t length = SampleAt(instrument.lengthSeconds);
    double phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      const double progress = time / instrument.lengthSeconds;
      // The phase is summed sample by sample because the frequency changes during a glide; taking
      // the sine of the current frequency times the time would raise the pitch twice as far.
      phase += 2 * std::numbers::pi * hertz * (1 + instrument.glide * progress) / kSampleRate;
      double wave = 0;
      for (const Partial& partial : instrument.partials) {
        wave += partial.level * std::exp(-time / partial.decaySeconds) * std::sin(partial.ratio * phase);
      }
      // Both ramps keep the note from clicking.
      const double envelope = std::min({1.0, time / instrument.attackSeconds, 5 * (1 - progress)});
      // The remainder carries the tail round to the start. The melody's last note begins at 22.32
      // s of a 23.04 s tune and rings for 2.4 s, so its final 1.68 s sound over the opening.
      samples_[(SampleAt(start) + i) % samples_.size()] += level * envelope * wave;
    }
  }

  /// Writes 16-bit PCM whose loudest sample is `peak` of full scale.
  void Write(const std::filesystem::path& path, double peak) const {
    constexpr int kSampleBytes = 2;
    constexpr int kFormatBytes = 16;
    // What lies between the size field and the samples: 4 bytes of "WAVE", 24 of the format chunk
    // with its header, and 8 of the data chunk's header.
    constexpr int kHeaderBytesAfterSize = 36;
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;

    std::ofstream file;
    // Set before the file is opened, so that a failed open throws as well as a failed write, and
    // main reports either.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    // WAV numbers are little-endian: 22050, or 0x5622, goes out in four bytes as 22 56 00 00.
    const auto put = [&file](std::int64_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
    };
    const std::int64_t dataBytes = std::ssize(samples_) * kSampleBytes;
    file << "RIFF";
    put(kHeaderBytesAfterSize + dataBytes, 4);
    file << "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(kChannels, 2);
    put(kSampleRate, 4);
    // This byte rate and the frame size after it hold for one channel; with more, both would have
    // to be multiplied by kChannels.
    put(std::int64_t{kSampleRate} * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(std::int64_t{8} * kSampleBytes, 2);
    file << "data";
    put(dataBytes, 4);

    const auto [lowest, highest] = std::ranges::minmax(samples_);
    // The loudest sample may lie on either side of zero: with samples from -2 to 1.5 and a peak of
    // 0.3, the gain is 0.3 * 32767 / 2, about 4915.
    const double gain = peak * INT16_MAX / std::max(-lowest, highest);
    for (const double sample : samples_) put(std::lround(sample * gain), kSampleBytes);
    // Closed here because a stream's destructor would swallow an error in the last flush.
    file.close();
  }

 private:
  static std::size_t SampleAt(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

  std::vector<double> samples_;
};

/// Notes are MIDI numbers: 60 is middle C, 69 the A of 440 Hz.
double Hertz(int note) { return 440 * std::exp2((note - 69) / 12.0); }

Track SingleNote(const Instrument& instrument, int note) {
  // The ring is as long as the note, so nothing wraps round.
  Track track(instrument.lengthSeconds);
  // The level has no effect on the file, since Write scales the loudest sample anyway.
  track.Play(instrument, 0, Hertz(note), 1);
  return track;
}

constexpr int kStepsPerBar = 8;
constexpr double kStepSeconds = 0.36;
// Checked for in the melody only; the bass and the chords sound in every bar.
constexpr int kRest = 0;

// The bass sounds once as the bar begins, the chord is spread over the steps, and the melody has
// one entry for each step.
struct Bar {
  int bass;
  std::array<int, 3> chord;
  std::array<int, kStepsPerBar> melody;
};

/// A morning tune in the pentatonic scale of C.
constexpr std::array<Bar, 8> kTune{{
    {48, {55, 60, 64}, {76, kRest, 79, kRest, 81, 79, 76, kRest}},
    {45, {57, 60, 64}, {72, kRest, kRest, 74, 76, kRest, kRest, kRest}},
    {41, {57, 60, 65}, {69, kRest, 72, kRest, 74, 72, 69, kRest}},
    {43, {55, 59, 62}, {67, kRest, kRest, 69, 74, kRest, kRest, kRest}},
    {48, {55, 60, 64}, {76, kRest, 79, kRest, 84, kRest, 81, 79}},
    {45, {57, 60, 64}, {81, kRest, kRest, 79, 76, kRest, kRest, kRest}},
    {43, {55, 59, 62}, {74, kRest, 76, 74, 69, kRest, 74, kRest}},
    {48, {55, 60, 64}, {72, kRest, kRest, kRest, kRest, kRest, 67, kRest}},
}};

Track Music() {
  // Indices into a bar's chord, running up and down again.
  constexpr std::array<std::size_t, kStepsPerBar> kBrokenChord{0, 1, 2, 1, 0, 1, 2, 1};
  constexpr double kBassLevel = 0.55;
  constexpr double kChordLevel = 0.22;
  constexpr double kMelodyLevel = 0.6;
  constexpr double kEchoLevel = 0.1;
  // A step and a half, so that the echo falls between two steps.
  constexpr double kEchoSeconds = 1.5 * kStepSeconds;

  // A whole number of bars, which keeps the beat even where the loop starts again.
  Track track(kTune.size() * kStepsPerBar * kStepSeconds);
  double time = 0;
  for (const Bar& bar : kTune) {
    track.Play(kBass, time, Hertz(bar.bass), kBassLevel);
    for (std::size_t step = 0; step < kStepsPerBar; ++step, time += kStepSeconds) {
      track.Play(kHarp, time, Hertz(bar.chord.at(kBrokenChord.at(step))), kChordLevel);
      if (const int note = bar.melody.at(step); note != kRest) {
        track.Play(kMusicBox, time, Hertz(note), kMelodyLevel);
        track.Play(kMusicBox, time + kEchoSeconds, Hertz(note), kEchoLevel);
      }
    }
  }
  return track;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  if (arguments.size() != 2) {
    std::cerr << "usage: make-sounds OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    // The folder must exist already, as opening a file creates no directories.
    const std::filesystem::path folder = arguments[1];
    SingleNote(kWoodBlock, 81).Write(folder / "tap.wav", 0.4);
    SingleNote(kBubble, 67).Write(folder / "pop.wav", 0.35);
    Music().Write(folder / "music.wav", 0.3);
  } catch (const std::exception& error) {
    std::cerr << "make-sounds: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
