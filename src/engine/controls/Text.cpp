/*
 * Stores a text with its kind and converts it when the template reads it, escaping plain text
 * first.
 */
#include "engine/controls/Text.h"

#include "base/Strings.h"
#include "engine/Markup.h"

namespace game::ui {

void Text::Store(std::string text, bool rich) {
  // The first call signals even for an empty text, as it replaces the template's own.
  if (set_ && rich == rich_ && text == text_) return;
  text_ = std::move(text);
  rich_ = rich;
  set_ = true;
  Q_EMIT textChanged();
}

QVariant Text::StyledText() const {
  if (!set_) return {};
  return QString::fromStdString(MarkupToStyledText(rich_ ? text_ : EscapeMarkup(text_)));
}

}  // namespace game::ui
