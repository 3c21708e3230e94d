/*
 * Paints the title picture in memory from font outlines. Lettering turns a text into a centred
 * path, and PaintLayer fills that path several times, each layer partly covering the one before.
 * The order of the calls is therefore the order from back to front.
 */
#include "account/view/start/TitlePicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "engine/TextFont.h"

namespace game {
namespace {

constexpr QSize kSize(1080, 320);

constexpr QColor kNavy(0x1A, 0x4A, 0x94);
constexpr QColor kDarkNavy(0x12, 0x30, 0x5F);
constexpr QColor kAmber(0xE0, 0x86, 0x0E);
constexpr QColor kPaleGold(0xFF, 0xEE, 0x94);
constexpr QColor kGold(0xFF, 0xC9, 0x33);

/// The outline of `text`, centred across the picture with its middle at `y`.
QPainterPath Lettering(const QString& text, int size, double y) {
  QFont font = ui::TextFont();
  font.setPixelSize(size);
  font.setBold(true);
  QPainterPath path;
  // Under the default odd-even rule, overlapping strokes of a character would leave holes.
  path.setFillRule(Qt::WindingFill);
  path.addText(0, 0, font, text);
  // Centres the drawn outline, not the font's line box: the name's middle lands on (540, 122).
  return path.translated(QPointF(kSize.width() / 2.0, y) - path.boundingRect().center());
}

/// Paints the letters swollen by `spread` on every side, and `drop` lower.
void PaintLayer(QPainter& painter, const QPainterPath& letters, const QBrush& brush, double spread,
                double drop = 0) {
  const QPainterPath shape = letters.translated(0, drop);
  painter.fillPath(shape, brush);
  // The pen straddles the outline and only its outer half widens the letter, so a spread of 22
  // takes a pen 44 wide.
  if (spread > 0)
    painter.strokePath(shape, QPen(brush, 2 * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

QImage PaintTitle() {
  QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  const QPainterPath name = Lettering("晨港物语", 164, 122);
  QLinearGradient gold(name.boundingRect().topLeft(), name.boundingRect().bottomLeft());
  gold.setStops({{0, kPaleGold}, {1, kGold}});
  // Both navy layers have the same spread, so the dark one shows as a rim 10 pixels deep below the
  // other, from drops of 12 and 2.
  PaintLayer(painter, name, kDarkNavy, 22, 12);
  PaintLayer(painter, name, kNavy, 22, 2);
  PaintLayer(painter, name, kAmber, 4, 5);
  PaintLayer(painter, name, gold, 1.5);

  const QPainterPath motto = Lettering("从一块农田开始", 42, 278);
  PaintLayer(painter, motto, kNavy, 6);
  PaintLayer(painter, motto, Qt::white, 0);
  return image;
}

}  // namespace game
