#pragma once

#include "engine/Node.h"

namespace game::ui {

/// A text. Until it is first set, the template's own text is shown.
class Text : public game::ui::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TextControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(QVariant styledText READ StyledText NOTIFY textChanged)

 public:
  using Node::Node;

  /// Shown letter for letter. For names and whatever else players write.
  void Set(std::string text) { Store(std::move(text), false); }

  /// Colour tags, bold tags and line breaks are honoured. Pass what players wrote through EscapeMarkup.
  void SetRich(std::string markup) { Store(std::move(markup), true); }

  /// As it was set.
  const std::string& Get() const { return text_; }
  bool IsSet() const { return set_; }
  bool IsRich() const { return rich_; }

 Q_SIGNALS:
  void textChanged();

 private:
  void Store(std::string text, bool rich);
  QVariant StyledText() const;

  std::string text_;
  bool rich_ = false;
  bool set_ = false;
};

}  // namespace game::ui
