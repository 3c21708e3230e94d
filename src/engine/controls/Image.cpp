/*
 * Holds a control's picture and tells the template its path, its wished size and its opacity at a
 * point.
 */
#include "engine/controls/Image.h"

#include <QImage>

#include "base/Checked.h"
#include "engine/Pictures.h"

namespace game::ui {

void Image::Set(Sprite sprite) {
  // The first call signals even for an empty sprite, which equals the default: the path still
  // turns from invalid to a string.
  const bool first = !std::exchange(set_, true);
  if (Assign(sprite_, std::move(sprite)) || first) Q_EMIT pictureChanged();
}

void Image::PaintAhead(const Sprite& sprite) const {
  if (sprite != sprite_) Pictures::PrepareLarger(sprite);
}

void Image::UseNativeSize() {
  if (sprite_ && Assign(size_, QSizeF(Pictures::SizeOf(sprite_)))) Q_EMIT pictureChanged();
}

double Image::alphaAt(double across, double down) const {
  // Stays 0 for a point off the picture; a fraction of exactly 1 is already one pixel past the
  // edge.
  double alpha = 0;
  Guarded([&] {
    const QImage image = Pictures::ImageOf(sprite_);
    const QPoint pixel(FloorToInt(across * image.width()), FloorToInt(down * image.height()));
    if (image.valid(pixel)) alpha = image.pixelColor(pixel).alphaF();
  });
  return alpha;
}

QVariant Image::PathForQml() const { return set_ ? QString::fromStdString(sprite_.Path()) : QVariant(); }

}  // namespace game::ui
