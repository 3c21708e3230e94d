#include "engine/quick/EmojiPictures.h"

#include <QImage>
#include <QUrl>

#include <unordered_set>
#include <vector>

#include "engine/Pictures.h"

namespace game::ui {
namespace {

/// Every emoji that has been named, and those of them that are not set to be painted yet.
struct Named {
  std::unordered_set<std::string> ever;
  std::vector<Sprite> unprepared;
};

Named& Emoji() {
  static Named named;
  return named;
}

void PrepareNamed() {
  Pictures::Prepare(Emoji().unprepared);
  Emoji().unprepared.clear();
}

}  // namespace

QString EmojiPictures::source(const QString& glyph) {
  const std::string utf8 = glyph.toStdString();
  // A new one is set to be painted as soon as another is named with it, while the template is still made.
  if (Emoji().ever.insert(utf8).second) {
    Emoji().unprepared.push_back(Pictures::Emoji(utf8));
    if (Emoji().unprepared.size() >= 2) PrepareNamed();
  }
  return "image://emoji/" + QString::fromLatin1(QUrl::toPercentEncoding(glyph));
}

Sprite EmojiPictures::SpriteOf(const std::string& glyph) {
  // One left alone is painted here, as it is loaded.
  PrepareNamed();
  return Pictures::Emoji(glyph);
}

}  // namespace game::ui
