#include "engine/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "base/Strings.h"

namespace game::ui::Pictures {
namespace {

// The emoji font is a bitmap font: this is the one size at which it is not resampled.
constexpr int kEmojiFontSize = 109;
constexpr int kSide = 136;
constexpr int kLargestDownloadSide = 4096;
constexpr int kKeptDownloadSide = 512;
constexpr unsigned kMostPainters = 4;
/// How long a painter with nothing to paint is kept. Each thread that draws text opens the fonts anew, and
/// keeps them and its glyphs while it lives: a few megabytes for each painter.
constexpr int kPainterRest = 1000;

struct Entry {
  std::function<QImage()> paint;
  QImage image;
  bool anyThread = false;
  /// The image while it is painted beside the main thread; its first showing waits for it.
  std::shared_future<QImage> painting;
};

/// The threads that paint beside the main thread. They paint with the application's fonts, so they finish
/// before it goes.
QThreadPool* painters = nullptr;

void FinishPainting() { delete std::exchange(painters, nullptr); }

QThreadPool& Painters() {
  if (!painters) {
    painters = new QThreadPool;
    painters->setMaxThreadCount(kMostPainters);
    painters->setExpiryTimeout(kPainterRest);
    qAddPostRoutine(&FinishPainting);
  }
  return *painters;
}

QImage Paint(const std::function<void(QPainter&, const QRectF&)>& draw) {
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  draw(painter, image.rect());
  return image;
}

QImage PaintGlyph(const QString& family, const QString& glyph, const QColor& color) {
  return Paint([&](QPainter& painter, const QRectF& area) {
    QFont font(family);
    font.setPixelSize(kEmojiFontSize);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(area, Qt::AlignCenter, glyph);
  });
}

QImage PaintStar(const QColor& color) {
  return Paint([&](QPainter& painter, const QRectF& area) {
    constexpr int kCorners = 10;
    QPolygonF star;
    for (int corner = 0; corner < kCorners; ++corner) {
      const double radius = area.width() * (corner % 2 == 0 ? 0.46 : 0.21);
      const double angle = 2 * std::numbers::pi * corner / kCorners;
      star << area.center() + QPointF(std::sin(angle), 0.08 - std::cos(angle)) * radius;
    }
    painter.setPen(QPen(color, area.width() / 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPolygon(star);
  });
}

std::unordered_map<std::string, Entry> BuiltInPictures() {
  std::unordered_map<std::string, Entry> entries;
  // Painted with QPainter on an image alone, which any thread may do.
  entries[""] = {[] { return PaintGlyph("Material Icons", "image", QColor(0x8E9AAE)); }, {}, true};
  entries["Images/lumo/other/star1"] = {[] { return PaintStar(QColor(0xFFC933)); }, {}, true};
  entries["Images/lumo/other/star2"] = {[] { return PaintStar(QColor(0xF7705F)); }, {}, true};
  for (const QFileInfo& list : QDir(":/pictures").entryInfoList(QDir::Files)) {
    QFile file(list.filePath());
    file.open(QIODevice::ReadOnly);
    for (const std::string& line : Split(file.readAll().toStdString(), "\n")) {
      const size_t gap = line.find(' ');
      if (line.starts_with('#') || gap == std::string::npos) continue;
      entries[line.substr(0, gap)] = {
          [glyph = line.substr(gap)] { return PaintEmoji(Trim(glyph)); }, {}, true};
    }
  }
  return entries;
}

std::unordered_map<std::string, Entry>& Entries() {
  static auto entries = BuiltInPictures();
  return entries;
}

}  // namespace

void Define(const std::string& path, std::function<QImage()> paint, Painting painting) {
  Entries()[path] = {std::move(paint), {}, painting == Painting::OnAnyThread};
}

Sprite Find(const std::string& path) { return Entries().contains(path) ? Sprite(path) : Sprite(); }

Sprite Decode(const std::string& path, std::string_view bytes) {
  QBuffer buffer;
  buffer.setData(QByteArrayView(bytes).toByteArray());
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid() || std::max(size.width(), size.height()) > kLargestDownloadSide) return {};
  if (std::max(size.width(), size.height()) > kKeptDownloadSide) {
    reader.setScaledSize(size.scaled(kKeptDownloadSide, kKeptDownloadSide, Qt::KeepAspectRatio));
  }
  const QImage image = reader.read();
  if (image.isNull()) return {};
  Entry& entry = Entries()[path];
  entry.image = image;
  entry.painting = {};
  return Sprite(path);
}

QImage ImageOf(const Sprite& sprite) {
  Entry& entry = Entries().at(Find(sprite.Path()).Path());
  if (entry.image.isNull() && entry.painting.valid()) entry.image = std::exchange(entry.painting, {}).get();
  if (entry.image.isNull()) entry.image = entry.paint();
  return entry.image;
}

void Prepare(const std::vector<Sprite>& sprites) {
  std::vector<Entry*> unpainted;
  for (const Sprite& sprite : sprites) {
    Entry& entry = Entries().at(Find(sprite.Path()).Path());
    if (entry.image.isNull() && entry.anyThread && !entry.painting.valid() &&
        std::ranges::find(unpainted, &entry) == unpainted.end()) {
      unpainted.push_back(&entry);
    }
  }
  // One alone is painted sooner than a thread is woken for it.
  if (unpainted.size() < 2) return;
  // In the order given, which is the order a window shows them in. One that fails is left unpainted, to be
  // painted, and to fail where it can be reported, when it is shown.
  for (Entry* entry : unpainted) {
    auto task = std::make_shared<std::packaged_task<QImage()>>([paint = entry->paint] {
      try {
        return paint();
      } catch (...) {
        return QImage();
      }
    });
    entry->painting = task->get_future().share();
    Painters().start([task] { (*task)(); });
  }
}

Sprite Emoji(std::string_view glyph) {
  // Neither the paths of the lists nor those of downloads hold a colon: none of them names an emoji.
  std::string path = "emoji:" + std::string(glyph);
  const auto [entry, added] = Entries().try_emplace(path);
  if (added) entry->second = {[glyph = std::string(glyph)] { return PaintEmoji(glyph); }, {}, true};
  return Sprite(std::move(path));
}

QImage PaintEmoji(std::string_view glyph) {
  return PaintGlyph("Noto Color Emoji", QString::fromUtf8(glyph), Qt::white);
}

}  // namespace game::ui::Pictures
