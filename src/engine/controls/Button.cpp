/*
 * Keeps a button's state and runs its handlers on a tap, made by code through Tap or on the screen
 * through tap, which adds the input check and the failure guard.
 */
#include "engine/controls/Button.h"

#include "base/Failure.h"

namespace game::ui {

void Button::SetInteractable(bool interactable) {
  if (Assign(interactable_, interactable)) Q_EMIT stateChanged();
}

void Button::SetEnabled(bool enabled) {
  if (Assign(enabled_, enabled)) Q_EMIT stateChanged();
}

void Button::SetSelected(bool selected) {
  if (Assign(selected_, selected)) Q_EMIT stateChanged();
}

void Button::Tap() {
  if (!IsUsable()) return;
  // A handler may add or remove handlers.
  for (const Action<>& handler : std::vector(handlers_)) handler();
}

void Button::tap(QPointF position) {
  // Stored before the handlers run, so that they find this tap's position.
  lastTap_ = position;
  if (AcceptsInput()) Guarded([this] { Tap(); });
}

}  // namespace game::ui
