#pragma once

#include <QFont>
#include <QStringList>

namespace game::ui {

/// The face of the game's texts, made while building from the installed one below, whose glyphs are the same.
/// It holds the characters of the game's own texts and of everyday Chinese; the installed face draws those
/// that players write beyond them.
inline constexpr const char* kTextFamily = "Dawnport Sans";
inline constexpr const char* kWholeTextFamily = "Noto Sans CJK SC";

/// Those two, then the emoji: the application's font once a stage is made. Before that, or in a program
/// without one, the installed face draws all.
inline QFont TextFont() { return QFont(QStringList{kTextFamily, kWholeTextFamily, "Noto Color Emoji"}); }

}  // namespace game::ui
