#pragma once

#include <string>
#include <string_view>

namespace game::ui {

/// Turns the game's markup into Qt's styled text. Only <color=#rrggbb>, <b> and line breaks are honoured;
/// any other tag is shown as it is written, so a text can never make the toolkit fetch anything.
std::string MarkupToStyledText(std::string_view markup);

}  // namespace game::ui
