#pragma once

#include "engine/Node.h"

namespace game::ui {

class Button : public game::ui::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ButtonControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(bool usable READ IsUsable NOTIFY stateChanged)
  Q_PROPERTY(bool selected READ IsSelected NOTIFY stateChanged)
  Q_PROPERTY(game::ui::Node* caption READ Caption CONSTANT)

 public:
  using Node::Node;

  /// Adds a handler to those that a tap runs.
  void OnClick(Action<> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }

  /// Whether what the button does is possible now.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }

  /// Switches it off for a while, as against repeated taps, leaving SetInteractable's state alone.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  bool IsUsable() const { return interactable_ && enabled_; }

  /// Marks the chosen one of several, such as a tab.
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }

  void Tap() override;

  /// The text control that the button's widget shows as its caption; none by default, where the widget shows
  /// the template's own text. A property of its own, and not one of the names below the button, so that a
  /// widget reads it without a script object made for each button.
  virtual Node* Caption() { return nullptr; }

  /// A tap from the screen, at a point of the canvas.
  Q_INVOKABLE void tap(QPointF position);

 Q_SIGNALS:
  void stateChanged();

 protected:
  QPointF LastTapPosition() const { return lastTap_; }

 private:
  QPointF lastTap_;
  std::vector<Action<>> handlers_;
  bool interactable_ = true;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace game::ui
