/*
 * Runs timed work frame by frame from one list of tasks. EveryFrame, After and Tween wrap their
 * actions in a step and append it; Advance calls the steps in order of creation, then drops those
 * that are over. The list owns each task's state and a Task handle only watches it. Retired
 * objects wait in a second list for the next Advance or Clear.
 */
#include "engine/FrameClock.h"

#include <cmath>
#include <vector>

#include "base/Failure.h"
#include "engine/LetGo.h"

namespace game::ui {

struct Task::State {
  std::function<void(State&, float)> step;
  double elapsed = 0;
  bool over = false;

  bool HasWaited(float seconds) const {
    // Frame lengths are floats: fifteen sixtieths must count as a quarter of a second.
    constexpr double kTolerance = 1e-5;
    return elapsed + kTolerance >= seconds;
  }
};

bool Task::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->over;
}

void Task::Kill() {
  if (const auto state = state_.lock()) state->over = true;
}

namespace FrameClock {
namespace {

std::vector<std::shared_ptr<Task::State>> tasks;
std::vector<std::unique_ptr<Owner>> retired;
float deltaTime = 0;
std::uint64_t frames = 0;

Task Schedule(std::function<void(Task::State&, float)> step) {
  return Task(tasks.emplace_back(std::make_shared<Task::State>(Task::State{std::move(step)})));
}

float Eased(Ease ease, float progress) {
  return ease == Ease::OutQuad ? progress * (2 - progress) : progress;
}

void DestroyRetired() {
  // The items that showed them go first, so that no binding sees its control die. A destructor may retire
  // more.
  while (!retired.empty()) {
    DeleteLetGoObjects();
    // Empties the list before the objects die, so what a destructor retires lands in the fresh
    // list for another round.
    std::exchange(retired, {});
  }
}

}  // namespace

void Advance(float seconds) {
  DestroyRetired();
  deltaTime = seconds;
  ++frames;
  // The count is fixed first, so tasks added by a step wait a frame.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task::State& task = *tasks[i];
    if (task.over) continue;
    task.elapsed += seconds;
    Guarded([&] { task.step(task, seconds); });
  }
  std::erase_if(tasks, [](const auto& task) { return task->over; });
}

float DeltaTime() { return deltaTime; }

std::uint64_t Frames() { return frames; }

Task EveryFrame(Action<float> step) {
  return Schedule([step = std::move(step)](Task::State& task, float seconds) {
    // Set before the call, so that a Kill from inside the step is not overwritten.
    task.over = !step;
    step(seconds);
  });
}

Task After(float seconds, Action<> action) {
  return Schedule([seconds, action = std::move(action)](Task::State& task, float) {
    task.over = !action || task.HasWaited(seconds);
    if (task.over) action();
  });
}

Task Tween(float from, float to, float seconds, Action<float> apply, Action<> done, Ease ease) {
  apply(from);
  return Schedule([=](Task::State& task, float) {
    const bool arrived = task.HasWaited(seconds);
    task.over = arrived || !apply;
    // From 0 to 100 in 1 second, OutQuad at 0.5 gives 0.5 * 1.5 = 0.75, hence 75. Arrival applies
    // `to` exactly, and a length of 0 arrives in the first frame without dividing.
    apply(arrived ? to : std::lerp(from, to, Eased(ease, static_cast<float>(task.elapsed / seconds))));
    if (arrived) done();
  });
}

void Retire(std::unique_ptr<Owner> object) { retired.push_back(std::move(object)); }

void Clear() {
  DestroyRetired();
  tasks.clear();
}

}  // namespace FrameClock
}  // namespace game::ui
