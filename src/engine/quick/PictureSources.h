#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <string>

#include "engine/Sprite.h"

namespace game::ui {

/// The addresses of the pictures that templates show. A template's bindings are all set before any of its
/// pictures loads, so the pictures that they name are painted side by side beside the main thread while the
/// rest of the template is made, and the loading of each waits only for its own. Each is painted once, and
/// kept.
class PictureSources : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Pictures)
  QML_SINGLETON

 public:
  using QObject::QObject;

  /// The address of the picture kept under `path`, which is about to be loaded.
  Q_INVOKABLE QString picture(const QString& path);
  /// The address of the emoji's picture, which is about to be loaded.
  Q_INVOKABLE QString emoji(const QString& glyph);

  /// The pictures, for the picture providers.
  static Sprite PictureOf(const std::string& path);
  static Sprite EmojiOf(const std::string& glyph);
};

}  // namespace game::ui
