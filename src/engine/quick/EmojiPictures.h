#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <string>

#include "engine/Sprite.h"

namespace game::ui {

/// The emoji that templates show. A template's bindings are all set before any of its pictures loads, so
/// the emoji that they name are painted side by side beside the main thread while the rest of the template
/// is made, and the loading of each waits only for its own. Each is painted once, and kept.
class EmojiPictures : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Emoji)
  QML_SINGLETON

 public:
  using QObject::QObject;

  /// The address of the emoji's picture, which is about to be loaded.
  Q_INVOKABLE QString source(const QString& glyph);

  /// The picture, for the picture provider.
  static Sprite SpriteOf(const std::string& glyph);
};

}  // namespace game::ui
