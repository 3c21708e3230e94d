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
/// Adds the game's text face in both weights, made while building, once; a stage does so as it is made. The
/// font database reads it where it lies in the program, and every thread that draws text shares it. A picture
/// painted beside the main thread before a stage is made needs it added first, or it may find one weight and
/// not the other.
void AddTextFaces();

inline QFont TextFont() { return QFont(QStringList{kTextFamily, kWholeTextFamily, "Noto Color Emoji"}); }

}  // namespace game::ui
