#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

class QImage;
class QSize;

/// Every picture of the game, by path. A path is only ever a key here, never a file name, so a name from the
/// server cannot reach outside. The lists in resources/pictures/ give the paths that are drawn from emoji.
namespace game::ui::Pictures {

/// Whether a picture's painting may run beside the main thread, as painting on an image alone may.
enum class Painting { OnMainThread, OnAnyThread };

/// The picture is painted when it is first shown, and kept, no larger than it is shown.
void Define(const std::string& path, std::function<QImage()> paint,
            Painting painting = Painting::OnMainThread);

/// No picture when the path is unknown.
Sprite Find(const std::string& path);

/// Keeps a downloaded picture under `path`. No picture when the bytes are not one, or it is absurdly large.
Sprite Decode(const std::string& path, std::string_view bytes);

/// The pixels, at any size: as painted, or as the largest size the picture has been shown at. Those of the
/// neutral picture for no picture.
QImage ImageOf(const Sprite& sprite);

/// The size the picture is painted at, however small it is kept.
QSize SizeOf(const Sprite& sprite);

/// The picture scaled down, keeping its shape, to fit `size`, and never up; whole for an empty size. It is
/// kept at the largest size it has been asked for, and painted anew when it is asked for larger than it is
/// kept.
QImage ImageAt(const Sprite& sprite, const QSize& size);

/// Starts painting, side by side and beside the main thread, those of the pictures that are not painted yet,
/// for a window that is about to show them all: one after another, as each is first shown, they made a
/// catalogue slow to open. The window's items are made meanwhile, and a picture's first showing waits only
/// for its own painting, or paints it itself when no painter has begun it yet. Worth it for one picture too,
/// when other items are made before it is shown.
void Prepare(const std::vector<Sprite>& sprites);

/// As Prepare, for a picture that a window is about to show larger than it may have been shown before: one
/// kept smaller than it is painted is painted anew too. The painting is let go at its showing if the picture
/// is kept large enough after all.
void PrepareLarger(const Sprite& sprite);

/// Names a picture that is about to be shown, as a template names its pictures while its items are made and
/// before any of them is asked for. Those named are painted side by side beside the main thread, as Prepare
/// paints them, from the second on.
void Name(const Sprite& sprite);

/// Starts painting those named since the last time, when there are enough of them; before a picture is shown.
void PaintNamed();

/// The picture of an emoji, defined when it is first named: painted once, beside the main thread when it is
/// prepared, and kept as the others are.
Sprite Emoji(std::string_view glyph);

QImage PaintEmoji(std::string_view glyph);

}  // namespace game::ui::Pictures
