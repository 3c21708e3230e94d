#include "engine/ColorGlyphs.h"

#include <hb-ot.h>
#include <hb.h>

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Heap.h"

namespace game::ui::ColorGlyphs {
namespace {

/// The fixed point of Qt's text layout, in which the scale of a bitmap strike and the advances are counted,
/// so that the glyphs fall on the pixels that Qt's own drawing puts them on.
constexpr int kFixedOne = 64;

struct Release {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
template <typename T>
using Held = std::unique_ptr<T, Release>;

/// A strike of a colour bitmap font: its bitmaps' size, and its line, in its pixels. Qt scales the strike
/// nearest a size by the size over the line's height.
struct Strike {
  int ppem = 0;
  int ascender = 0;
  int descender = 0;
};

/// Reads the strikes' sizes of a CBLC table: after a header of 8 bytes, a record of 48 bytes for each, with
/// the horizontal line's ascender and descender (signed bytes) at 16 and 17 and the vertical ppem at 45.
std::vector<Strike> StrikesOf(hb_face_t* face) {
  const Held<hb_blob_t> table(hb_face_reference_table(face, HB_TAG('C', 'B', 'L', 'C')));
  unsigned length = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(hb_blob_get_data(table.get(), &length));
  constexpr unsigned kHeader = 8;
  constexpr unsigned kRecord = 48;
  if (length < kHeader) return {};
  const unsigned count = bytes[4] << 24 | bytes[5] << 16 | bytes[6] << 8 | bytes[7];
  std::vector<Strike> strikes;
  for (unsigned at = kHeader; strikes.size() < count && at + kRecord <= length; at += kRecord) {
    strikes.push_back({.ppem = bytes[at + 45],
                       .ascender = static_cast<signed char>(bytes[at + 16]),
                       .descender = static_cast<signed char>(bytes[at + 17])});
  }
  return strikes;
}

/// Gives the unpacked bitmap its colours multiplied by its alpha, rounded as the font's rasteriser rounds
/// them for Qt's drawing, which now and then is one above Qt's own conversion.
void Premultiply(QImage& image) {
  image.convertTo(QImage::Format_ARGB32);
  const auto times = [](unsigned channel, unsigned alpha) {
    const unsigned product = channel * alpha + 0x80;
    return (product + (product >> 8)) >> 8;
  };
  for (int y = 0; y < image.height(); ++y) {
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = pixels[x];
      const unsigned alpha = qAlpha(pixel);
      if (alpha == 0xFF) continue;
      pixels[x] =
          qRgba(times(qRed(pixel), alpha), times(qGreen(pixel), alpha), times(qBlue(pixel), alpha), alpha);
    }
  }
  image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

/// A colour bitmap font at one pixel size, opened once and shared by the threads: HarfBuzz reads its objects
/// from any number of threads once they are made.
class Face {
 public:
  /// Nothing when the family's font has no strikes of PNG bitmaps.
  static std::unique_ptr<Face> Open(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    QFontEngine* engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Common);
    if (engine && engine->type() == QFontEngine::Multi)
      engine = static_cast<QFontEngineMulti*>(engine)->engine(0);
    if (!engine || engine->fontDef.families.value(0) != family) return nullptr;
    const QFontEngine::FaceId id = engine->faceId();
    auto file = std::make_unique<QFile>(QString::fromLocal8Bit(id.filename));
    if (!file->open(QIODevice::ReadOnly)) return nullptr;
    uchar* const mapped = file->map(0, file->size());
    if (!mapped) return nullptr;
    const Held<hb_blob_t> blob(hb_blob_create(reinterpret_cast<const char*>(mapped),
                                              static_cast<unsigned>(file->size()), HB_MEMORY_MODE_READONLY,
                                              nullptr, nullptr));
    Held<hb_face_t> face(hb_face_create(blob.get(), id.index));
    if (!hb_ot_color_has_png(face.get())) return nullptr;
    const std::vector<Strike> strikes = StrikesOf(face.get());
    if (strikes.empty()) return nullptr;
    const Strike strike = *std::ranges::min_element(
        strikes, {}, [&](const Strike& one) { return std::abs(one.ppem - pixelSize); });
    const int height = strike.ascender - strike.descender;
    if (strike.ppem <= 0 || height <= 0) return nullptr;
    auto opened = std::unique_ptr<Face>(new Face);
    // Each glyph's picture is read once.
    Heap::ReadNowAndThen(mapped, static_cast<std::size_t>(file->size()));
    opened->file_ = std::move(file);
    opened->scale_ = pixelSize * kFixedOne / height;
    opened->ascent_ = strike.ascender;
    opened->descent_ = -strike.descender;
    // Shaped at the strike's size in 1/64 pixel, as the font's rasteriser measures its bitmaps.
    opened->font_.reset(hb_font_create(face.get()));
    hb_font_set_scale(opened->font_.get(), strike.ppem * kFixedOne, strike.ppem * kFixedOne);
    hb_font_set_ppem(opened->font_.get(), strike.ppem, strike.ppem);
    hb_font_make_immutable(opened->font_.get());
    return opened;
  }

  std::optional<QImage> Paint(int side, std::string_view text) const {
    const Held<hb_buffer_t> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font_.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    if (count == 0 || hb_buffer_get_direction(buffer.get()) != HB_DIRECTION_LTR) return std::nullopt;

    struct Placed {
      QImage image;
      long x = 0;  // The pen's, in 1/64 pixel.
      /// The bitmap's bearings, in pixels of the strike.
      int left = 0;
      int top = 0;
    };
    std::vector<Placed> placed;
    long advance = 0;
    for (unsigned at = 0; at < count; ++at) {
      if (glyphs[at].codepoint == 0) return std::nullopt;
      const long x = advance + Scaled(Pixels(positions[at].x_offset));
      advance += Scaled(Pixels(positions[at].x_advance));
      hb_glyph_extents_t extents{};
      hb_font_get_glyph_extents(font_.get(), glyphs[at].codepoint, &extents);
      if (extents.width == 0 || extents.height == 0) continue;  // One that shows nothing.
      std::optional<QImage> image = GlyphImage(glyphs[at].codepoint);
      if (!image) return std::nullopt;
      placed.push_back({.image = std::move(*image),
                        .x = x,
                        .left = Pixels(extents.x_bearing),
                        .top = Pixels(extents.y_bearing)});
    }

    QImage painted(side, side, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    // Centred as a line of text is, its advance across and its ascent and descent down; each glyph on whole
    // pixels, as the rasteriser of a text puts it.
    const double left = (side - Real(advance)) / 2;
    const double baseline = (side - Real(Scaled(ascent_ + descent_))) / 2 + Real(Scaled(ascent_));
    for (const Placed& glyph : placed) {
      const int x = static_cast<int>(std::floor(left + Real(glyph.x)) + std::floor(Real(Scaled(glyph.left))));
      const int y = static_cast<int>(std::lround(baseline) - std::ceil(Real(Scaled(glyph.top))));
      painter.drawImage(x, y, glyph.image);
    }
    return painted;
  }

 private:
  Face() = default;

  /// A length of the shaped text, in 1/64 pixel of the strike, to whole pixels as the rasteriser gives them.
  static int Pixels(hb_position_t length) {
    return static_cast<int>(std::lround(double(length) / kFixedOne));
  }

  static double Real(long fixed) { return static_cast<double>(fixed) / kFixedOne; }

  /// Pixels of the strike as they are drawn, in 1/64 pixel.
  long Scaled(int pixels) const { return long{pixels} * scale_; }

  /// The glyph's bitmap, unpacked and scaled to the size as Qt scales a strike.
  std::optional<QImage> GlyphImage(hb_codepoint_t glyph) const {
    const Held<hb_blob_t> png(hb_ot_color_glyph_reference_png(font_.get(), glyph));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(png.get(), &length);
    QImage image;
    if (length == 0 ||
        !image.loadFromData(reinterpret_cast<const uchar*>(bytes), static_cast<int>(length), "PNG"))
      return std::nullopt;
    Premultiply(image);
    if (scale_ == kFixedOne) return image;
    return image.transformed(QTransform::fromScale(double(scale_) / kFixedOne, double(scale_) / kFixedOne),
                             Qt::SmoothTransformation);
  }

  /// The font's file, mapped whole: the font reads from it.
  std::unique_ptr<QFile> file_;
  Held<hb_font_t> font_;
  /// How the strike is scaled to the size, in 1/64.
  int scale_ = kFixedOne;
  int ascent_ = 0;
  int descent_ = 0;
};

}  // namespace

std::optional<QImage> Paint(const QString& family, int pixelSize, int side, std::string_view text) {
  // Opened once for each family and size, by the first thread to ask, and kept while the program runs.
  static std::mutex opening;
  static std::map<std::pair<QString, int>, std::unique_ptr<Face>> faces;
  const Face* face = nullptr;
  {
    const std::lock_guard lock(opening);
    auto [found, added] = faces.try_emplace({family, pixelSize});
    if (added) found->second = Face::Open(family, pixelSize);
    face = found->second.get();
  }
  if (!face) return std::nullopt;
  return face->Paint(side, text);
}

}  // namespace game::ui::ColorGlyphs
