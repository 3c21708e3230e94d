#pragma once

#include "engine/Node.h"

namespace game::ui {

/// A one-line text field.
class Input : public game::ui::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(InputControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(QString text READ TextForQml NOTIFY textChanged)
  Q_PROPERTY(bool usable READ IsInteractable NOTIFY stateChanged)

 public:
  using Node::Node;

  void Set(std::string text);
  const std::string& Get() const { return text_; }

  /// Runs after every change of the text, typed or set.
  void OnChanged(Action<> handler) { onChanged_ = std::move(handler); }

  /// Runs when the player confirms the field or leaves it.
  void OnEndEdit(Action<> handler) { onEndEdit_ = std::move(handler); }

  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }

  Q_INVOKABLE void edit(const QString& text);
  Q_INVOKABLE void endEdit();

 Q_SIGNALS:
  void textChanged();
  void stateChanged();

 private:
  QString TextForQml() const { return QString::fromStdString(text_); }

  std::string text_;
  Action<> onChanged_;
  Action<> onEndEdit_;
  bool interactable_ = true;
};

}  // namespace game::ui
