#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "engine/ColorGlyphs.h"
#include "engine/Pictures.h"

namespace game::test {
namespace {

constexpr int kSize = 109;
constexpr int kSide = 136;
const QString kEmojiFamily = "Noto Color Emoji";

/// The picture as the text's drawing gives it, which unpacks each glyph several times.
QImage DrawnAsText(const std::string& text) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QFont font(kEmojiFamily);
  font.setPixelSize(kSize);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, QString::fromStdString(text));
  return image;
}

/// The largest difference of one channel of one pixel; past 255 when the sizes or formats differ.
int LargestDifference(const QImage& one, const QImage& other) {
  if (one.size() != other.size() || one.format() != other.format()) return 256;
  int largest = 0;
  for (int y = 0; y < one.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
    for (int x = 0; x < one.width(); ++x) {
      for (const int shift : {0, 8, 16, 24})
        largest = std::max(largest, std::abs(int(a[x] >> shift & 0xFF) - int(b[x] >> shift & 0xFF)));
    }
  }
  return largest;
}

/// The emoji of the picture lists.
std::vector<std::string> ListedEmoji() {
  std::vector<std::string> emoji;
  for (const QFileInfo& list : QDir(":/pictures").entryInfoList(QDir::Files)) {
    QFile file(list.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const std::string& line : Split(file.readAll().toStdString(), "\n")) {
      const size_t gap = line.find(' ');
      if (!line.starts_with('#') && gap != std::string::npos) emoji.emplace_back(Trim(line.substr(gap)));
    }
  }
  return emoji;
}

/// The text without its variation selectors. Drawing a text takes them from another font, whose taller line
/// put the emoji seven pixels below the middle; painted from its glyphs an emoji is centred with or without.
std::string WithoutSelectors(std::string text) {
  for (size_t at = 0; (at = text.find("\uFE0F", at)) != std::string::npos;) text.erase(at, 3);
  return text;
}

}  // namespace

// Painted from its glyphs' own pictures, each unpacked once, an emoji is the picture that drawing its text
// gives: the same glyphs, scaled alike, on the same pixels.
TEST(EmojiPictures, AreThoseThatDrawingTheirTextGives) {
  std::vector<std::string> emoji = ListedEmoji();
  ASSERT_GT(emoji.size(), 100u);
  // Sequences that the templates show besides, a ZWJ sequence without a skin tone, a flag and a keycap.
  for (const char* more :
       {"🏛️", "☀️", "⚠️", "✏️", "🗓️", "👩‍💼", "🇨🇳", "🏳️‍🌈", "1️⃣"})
    emoji.emplace_back(more);
  for (const std::string& text : emoji) {
    SCOPED_TRACE(text);
    const std::optional<QImage> painted = ui::ColorGlyphs::Paint(kEmojiFamily, kSize, kSide, text);
    ASSERT_TRUE(painted);
    EXPECT_EQ(LargestDifference(*painted, DrawnAsText(WithoutSelectors(text))), 0);
  }
}

// What the font cannot draw is drawn as text, from the other fonts.
TEST(EmojiPictures, TextThatTheFontLacksIsDrawnAsText) {
  for (const char* text : {"天", "a🍎"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ui::ColorGlyphs::Paint(kEmojiFamily, kSize, kSide, text));
    EXPECT_EQ(ui::Pictures::PaintEmoji(text), DrawnAsText(text));
  }
  EXPECT_FALSE(ui::ColorGlyphs::Paint("Noto Sans CJK SC", kSize, kSide, "🍎")) << "a font without bitmaps";
}

}  // namespace game::test
