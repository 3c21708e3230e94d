#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/Text.h"

namespace game {

/// The game's usual button: it clicks when tapped, and its caption can be set.
class Vbutton : public ui::Button {
 public:
  using Button::Button;

  /// Replaces the action that runs after every tap, even one on a button that is not interactable.
  void AddListener(Action<Vbutton&> act) { action = std::move(act); }

  void SetText(std::string text) { text1.Set(std::move(text)); }
  std::string GetText() const { return text1.IsSet() ? text1.Get() : "空"; }

  void Tap() override;
  Node* Caption() override { return &text1; }

  /// The caption. The Button and Tab widgets find it by themselves.
  ui::Text text1{this, "text1"};

 private:
  Action<Vbutton&> action;
};

}  // namespace game
