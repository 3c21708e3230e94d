#include "engine/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "base/Strings.h"
#include "engine/ColorGlyphs.h"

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

/// A painting that runs once, on the first thread to take it: a painter, or the main thread when it needs the
/// picture before any painter has come to it.
struct Job {
  std::packaged_task<QImage()> task;
  std::atomic<bool> taken = false;

  void RunUnlessTaken() {
    if (!taken.exchange(true)) task();
  }
};

struct Entry {
  /// Null for a downloaded picture, which cannot be painted anew and so is kept whole.
  std::function<QImage()> paint;
  /// As painted, until it is shown: then at the largest size it has been shown at, but no smaller than half.
  QImage image;
  /// The size it is painted at, which stays its size however small it is kept.
  QSize size;
  /// The largest size it has been asked for.
  QSize shown;
  bool anyThread = false;
  /// The painting beside the main thread, and the image it gives; its first showing waits for it.
  std::shared_ptr<Job> job;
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

/// Lets go of the glyphs that the font keeps of what was drawn with it, in the thread that drew it. Those of
/// an emoji are kept in colour and at full size, and a thread keeps its fonts while it lives: the main
/// thread, which paints a picture shown alone, kept those of every emoji it painted, some megabytes.
void ForgetGlyphs(const QFont& font) {
  QFontEngine* engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Common);
  if (!engine) return;
  engine->clearGlyphCache(nullptr);
  if (engine->type() != QFontEngine::Multi) return;
  const auto* multi = static_cast<const QFontEngineMulti*>(engine);
  for (int at = 0; at <= multi->fallbackFamilyCount(); ++at) {
    if (QFontEngine* one = multi->engine(at)) one->clearGlyphCache(nullptr);
  }
}

QImage PaintGlyph(const QString& family, const QString& glyph, const QColor& color) {
  return Paint([&](QPainter& painter, const QRectF& area) {
    QFont font(family);
    font.setPixelSize(kEmojiFontSize);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(area, Qt::AlignCenter, glyph);
    ForgetGlyphs(painter.font());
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
  entries[""] = {.paint = [] { return PaintGlyph("Material Icons", "image", QColor(0x8E9AAE)); },
                 .anyThread = true};
  entries["Images/lumo/other/star1"] = {.paint = [] { return PaintStar(QColor(0xFFC933)); },
                                        .anyThread = true};
  entries["Images/lumo/other/star2"] = {.paint = [] { return PaintStar(QColor(0xF7705F)); },
                                        .anyThread = true};
  for (const QFileInfo& list : QDir(":/pictures").entryInfoList(QDir::Files)) {
    QFile file(list.filePath());
    file.open(QIODevice::ReadOnly);
    for (const std::string& line : Split(file.readAll().toStdString(), "\n")) {
      const size_t gap = line.find(' ');
      if (line.starts_with('#') || gap == std::string::npos) continue;
      entries[line.substr(0, gap)] = {.paint = [glyph = line.substr(gap)] { return PaintEmoji(Trim(glyph)); },
                                      .anyThread = true};
    }
  }
  return entries;
}

std::unordered_map<std::string, Entry>& Entries() {
  static auto entries = BuiltInPictures();
  return entries;
}

Entry& EntryOf(const Sprite& sprite) { return Entries().at(Find(sprite.Path()).Path()); }

/// Gives the entry its pixels, as painted, when it has none.
void Paint(Entry& entry) {
  if (!entry.image.isNull()) return;
  if (entry.painting.valid()) {
    // The painters take their work in the order it came, and the main thread needs this one now.
    std::exchange(entry.job, {})->RunUnlessTaken();
    entry.image = std::exchange(entry.painting, {}).get();
  }
  if (entry.image.isNull()) entry.image = entry.paint();
  entry.size = entry.image.size();
}

QImage Scaled(const QImage& image, const QSize& size) {
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A painting of `painted` pixels scaled down to fit `requested`, never up. A side of no length is not asked
/// for, as Qt asks for a picture that keeps its shape by one side; whole when neither is.
QSize Fitted(const QSize& painted, const QSize& requested) {
  if (requested.width() <= 0 && requested.height() <= 0) return painted;
  constexpr int kAnyLength = std::numeric_limits<int>::max();
  const QSize box(requested.width() > 0 ? requested.width() : kAnyLength,
                  requested.height() > 0 ? requested.height() : kAnyLength);
  const QSize fitted = painted.scaled(box, Qt::KeepAspectRatio);
  return fitted.width() >= painted.width() || fitted.isEmpty() ? painted : fitted;
}

/// Whether the picture is to be painted, and may be painted beside the main thread, and is not yet.
bool Unpainted(const Entry& entry) {
  return entry.image.isNull() && entry.anyThread && !entry.painting.valid();
}

/// Those that are named to be shown soon and are not painted yet, in the order they were named.
std::vector<Entry*>& Named() {
  static std::vector<Entry*> named;
  return named;
}

/// Starts painting the entries beside the main thread, in the order given, which is the order a window shows
/// them in. One that fails is left unpainted, to be painted, and to fail where it can be reported, when it is
/// shown.
void StartPainting(const std::vector<Entry*>& unpainted) {
  for (Entry* entry : unpainted) {
    entry->job = std::make_shared<Job>();
    entry->job->task = std::packaged_task<QImage()>([paint = entry->paint] {
      try {
        return paint();
      } catch (...) {
        return QImage();
      }
    });
    entry->painting = entry->job->task.get_future().share();
    Painters().start([job = entry->job] { job->RunUnlessTaken(); });
  }
}

}  // namespace

void Define(const std::string& path, std::function<QImage()> paint, Painting painting) {
  Entries()[path] = {.paint = std::move(paint), .anyThread = painting == Painting::OnAnyThread};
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
  Entries()[path] = {.image = image, .size = image.size()};
  return Sprite(path);
}

QImage ImageOf(const Sprite& sprite) {
  Entry& entry = EntryOf(sprite);
  Paint(entry);
  return entry.image;
}

QSize SizeOf(const Sprite& sprite) {
  Entry& entry = EntryOf(sprite);
  Paint(entry);
  return entry.size;
}

QImage ImageAt(const Sprite& sprite, const QSize& size) {
  Entry& entry = EntryOf(sprite);
  Paint(entry);
  const QSize fitted = Fitted(entry.size, size);
  // Kept smaller than it is now asked for: painted anew, as it was first, or taken from its painting ahead.
  if (fitted.width() > entry.image.width() || fitted.height() > entry.image.height()) {
    entry.image = {};
    Paint(entry);
  } else if (entry.painting.valid()) {
    // Painted anew ahead for nothing: a painter that has not begun it never will.
    std::exchange(entry.job, {})->taken = true;
    entry.painting = {};
  }
  if (fitted.width() > entry.shown.width()) entry.shown = fitted;
  // A picture is kept for as long as the game runs, and as large as it is shown and no larger: the painting
  // takes four to ten times the room of a picture in a list. Kept at the size it is shown at, it is the very
  // pixels that the texture of its showing keeps, and takes no room of its own.
  if (entry.paint && entry.shown.width() < entry.image.width())
    entry.image = Scaled(entry.image, entry.shown);
  return fitted == entry.image.size() ? entry.image : Scaled(entry.image, fitted);
}

void Prepare(const std::vector<Sprite>& sprites) {
  std::vector<Entry*> unpainted;
  for (const Sprite& sprite : sprites) {
    Entry& entry = EntryOf(sprite);
    if (Unpainted(entry) && std::ranges::find(unpainted, &entry) == unpainted.end())
      unpainted.push_back(&entry);
  }
  StartPainting(unpainted);
}

void PrepareLarger(const Sprite& sprite) {
  Entry& entry = EntryOf(sprite);
  const bool keptSmaller = !entry.image.isNull() && entry.image.size() != entry.size;
  if (entry.paint && entry.anyThread && !entry.painting.valid() && (entry.image.isNull() || keptSmaller))
    StartPainting({&entry});
}

void Name(const Sprite& sprite) {
  Entry& entry = EntryOf(sprite);
  std::vector<Entry*>& named = Named();
  if (!Unpainted(entry) || std::ranges::find(named, &entry) != named.end()) return;
  named.push_back(&entry);
  // Two are worth the threads: they are painted while the rest is named.
  if (named.size() >= 2) PaintNamed();
}

void PaintNamed() {
  // One named alone is asked for next: it is painted sooner than a thread is woken for it.
  if (Named().size() >= 2) StartPainting(Named());
  Named().clear();
}

Sprite Emoji(std::string_view glyph) {
  // Neither the paths of the lists nor those of downloads hold a colon: none of them names an emoji.
  std::string path = "emoji:" + std::string(glyph);
  const auto [entry, added] = Entries().try_emplace(path);
  if (added)
    entry->second = {.paint = [glyph = std::string(glyph)] { return PaintEmoji(glyph); }, .anyThread = true};
  return Sprite(std::move(path));
}

QImage PaintEmoji(std::string_view glyph) {
  const QString family = "Noto Color Emoji";
  if (std::optional<QImage> painted = ColorGlyphs::Paint(family, kEmojiFontSize, kSide, glyph))
    return *painted;
  return PaintGlyph(family, QString::fromUtf8(glyph), Qt::white);
}

}  // namespace game::ui::Pictures
