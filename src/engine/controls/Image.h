#pragma once

#include <QSizeF>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace game::ui {

/// A picture. Until it is first set, the template's own is shown; after that, no picture shows the neutral
/// one.
class Image : public game::ui::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ImageControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(QVariant path READ PathForQml NOTIFY pictureChanged)
  Q_PROPERTY(QSizeF size READ Size NOTIFY pictureChanged)

 public:
  using Node::Node;

  void Set(Sprite sprite);
  const Sprite& Get() const { return sprite_; }

  /// Starts painting `sprite` beside the main thread, larger than it may have been shown elsewhere, for a
  /// window that sets it after making other items. One that it shows already is kept at least as large as it
  /// shows it.
  void PaintAhead(const Sprite& sprite) const;

  /// Asks the layout for the picture's own pixel size. Nothing happens without a picture.
  void UseNativeSize();

  /// Invalid while the template decides.
  QSizeF Size() const { return size_; }

  /// How opaque the picture is at a point given in fractions of its width and height.
  Q_INVOKABLE double alphaAt(double across, double down) const;

 Q_SIGNALS:
  void pictureChanged();

 private:
  QVariant PathForQml() const;

  Sprite sprite_;
  QSizeF size_;
  bool set_ = false;
};

}  // namespace game::ui
