#include "engine/quick/PictureSources.h"

#include <QImage>
#include <QUrl>

#include "engine/Pictures.h"

namespace game::ui {
namespace {

QString Encoded(const QString& name) { return QString::fromLatin1(QUrl::toPercentEncoding(name)); }

}  // namespace

QString PictureSources::picture(const QString& path) {
  Pictures::Name(Pictures::Find(path.toStdString()));
  // An empty path is no name of a picture, and is asked for as such.
  return "image://picture/" + Encoded(path.isEmpty() ? "-" : path);
}

QString PictureSources::emoji(const QString& glyph) {
  Pictures::Name(Pictures::Emoji(glyph.toStdString()));
  return "image://emoji/" + Encoded(glyph);
}

Sprite PictureSources::PictureOf(const std::string& path) {
  // One named alone is painted here, as it is loaded.
  Pictures::PaintNamed();
  return Sprite(path);
}

Sprite PictureSources::EmojiOf(const std::string& glyph) {
  Pictures::PaintNamed();
  return Pictures::Emoji(glyph);
}

}  // namespace game::ui
