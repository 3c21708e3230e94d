#pragma once

#include <QImage>

#include <optional>
#include <string_view>

/// Paints text in a colour bitmap font, such as that of the emoji, by its glyphs' pictures: each is unpacked
/// once, where drawing the text unpacks each several times, for its advance, its bounds and its pixels.
namespace game::ui::ColorGlyphs {

/// The text, shaped in the font of `family` at `pixelSize` and painted centred on a transparent square of
/// `side` pixels, as QPainter::drawText with Qt::AlignCenter paints it. Nothing when the font has no colour
/// bitmaps, or lacks a glyph or the picture of one of the text's glyphs. Any thread may call it.
std::optional<QImage> Paint(const QString& family, int pixelSize, int side, std::string_view text);

}  // namespace game::ui::ColorGlyphs
