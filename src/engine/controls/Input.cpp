/*
 * Typed and set text both go through Set, which signals the template before it runs the handler.
 */
#include "engine/controls/Input.h"

#include "base/Failure.h"

namespace game::ui {

void Input::Set(std::string text) {
  // Equal text stops here, so a handler may set the same text again without recursing.
  if (!Assign(text_, std::move(text))) return;
  Q_EMIT textChanged();
  onChanged_();
}

void Input::SetInteractable(bool interactable) {
  if (Assign(interactable_, interactable)) Q_EMIT stateChanged();
}

void Input::edit(const QString& text) {
  Guarded([&] { Set(text.toStdString()); });
}

void Input::endEdit() {
  if (AcceptsInput()) Guarded(onEndEdit_);
}

}  // namespace game::ui
