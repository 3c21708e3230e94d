#pragma once

#include <QPointF>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/Journey.h"

namespace game::test {

/// Plays the real client at random against the local server: taps what is on the screen, the plots of the
/// map, drags and types, while the connection is cut and the server is killed and started again. A seed
/// replays the same run.
///
/// What counts as found: an exception that a handler lost, a Qt or QML warning, a wait that never ended, and
/// a client whose company's money or buildings are not the server's when it is linked again.
class RandomPlayer {
 public:
  struct Figures;

  struct Plan {
    int actions = 300;
    /// Connections closed by the server, and server restarts, spread over the run.
    int cuts = 3;
    int restarts = 1;
    std::uint64_t seed = 1;
    /// Called after every thousandth action, for a long run's progress.
    std::function<void(int action, const Figures&)> onProgress;
  };

  struct Figures {
    int taps = 0;
    int plotTaps = 0;
    int drags = 0;
    int texts = 0;
    int waits = 0;
    int cuts = 0;
    int restarts = 0;
    /// Comparisons of the client's cache with the server's state.
    int comparisons = 0;
    /// The kinds of window that were on top after an action.
    std::set<std::string> windows;
    /// Each names the action that it followed.
    std::vector<std::string> findings;
  };

  /// The journey must be in the main scene.
  explicit RandomPlayer(Journey& journey);
  ~RandomPlayer();
  RandomPlayer(const RandomPlayer&) = delete;
  RandomPlayer& operator=(const RandomPlayer&) = delete;

  Figures Play(const Plan& plan);

 private:
  struct Control;
  class LogWatch;

  void Act();
  void TapSomething();
  void TapPlot();
  void DragSomewhere();
  void TypeSomething();
  void Wait();

  void Cut();
  void Kill();
  void Revive();

  /// Links again for the last time, logs in, and compares the client with the server.
  void Finish();

  /// Compares the client's cache with what the stopped server has stored.
  void CompareWithStoredState(const std::string& when);

  /// Notes what the last action caused.
  void Check(const std::string& action);

  std::vector<Control> Tappable() const;
  /// Whether a point of the window lies on one of the controls that the player leaves alone.
  bool OnALeftAloneControl(QPointF scenePoint) const;
  std::size_t Pick(std::size_t count);
  bool Chance(double share);
  void Note(const std::string& finding);

  Journey& journey_;
  std::unique_ptr<LogWatch> log_;
  std::mt19937_64 random_;
  Figures figures_;
  int action_ = 0;
  std::string lastAction_;
  std::size_t warningsSeen_ = 0;
  int failuresSeen_ = 0;
};

}  // namespace game::test
