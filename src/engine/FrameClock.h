#pragma once

#include <cstdint>
#include <memory>

#include "base/Action.h"

namespace game::ui {

enum class Ease { Linear, OutQuad };

/// A step, delay or tween that the frame clock runs. Dropping the handle does not stop it.
class Task {
 public:
  struct State;

  Task() = default;
  explicit Task(std::weak_ptr<State> state) : state_(std::move(state)) {}

  bool IsRunning() const;

  /// Stops it where it is; a tween's completion never runs.
  void Kill();

 private:
  std::weak_ptr<State> state_;
};

/// The one source of time for everything that moves or waits. A task ends with its action's owner, a task
/// made during a frame first runs in the next, and a failure is logged without disturbing the others.
namespace FrameClock {

/// Runs one frame of `seconds`.
void Advance(float seconds);

/// The length of the current frame.
float DeltaTime();

/// How many frames have been run. What is made and undone while it stays the same was never drawn.
std::uint64_t Frames();

Task EveryFrame(Action<float> step);
Task After(float seconds, Action<> action);

/// Calls `apply` at once and then in every frame, with a value going from `from` to `to`; then `done`.
Task Tween(float from, float to, float seconds, Action<float> apply, Action<> done = {},
           Ease ease = Ease::OutQuad);

/// Destroys `object` between frames, when none of its own code can be running.
void Retire(std::unique_ptr<Owner> object);

/// Drops every task and destroys what was retired.
void Clear();

}  // namespace FrameClock
}  // namespace game::ui
