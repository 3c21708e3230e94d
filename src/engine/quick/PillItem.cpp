#include "engine/quick/PillItem.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Checked.h"
#include "engine/quick/Stage.h"

namespace game::ui {
namespace {

/// The width of the strip between a picture's two ends, in pixels, which is stretched to the pill's length:
/// wide enough that its middle is no blend of an end.
constexpr int kStrip = 2;

/// How a rounded rectangle looks, in the pixels it is drawn at.
struct Look {
  QColor top;
  QColor bottom;
  QColor border;
  int borderWidth = 0;
  /// The width of both ends together, twice the radius of the corners.
  int ends = 0;

  /// Whether it is filled with one colour, which looks the same stretched upwards as sideways.
  bool Plain() const { return top == bottom; }
};

/// A rounded rectangle of `size` pixels, its corners no rounder than its height or width allows. The border
/// lies inside the edge, and the fill inside the border, shaded over the whole height.
QImage PaintRounded(const Look& look, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QRectF face(image.rect());
  double radius = std::min({look.ends / 2.0, size.width() / 2.0, size.height() / 2.0});
  if (look.borderWidth > 0 && look.border.alpha() > 0) {
    painter.setBrush(look.border);
    painter.drawRoundedRect(face, radius, radius);
    face.adjust(look.borderWidth, look.borderWidth, -look.borderWidth, -look.borderWidth);
    radius = std::max(0.0, radius - look.borderWidth);
    // The fill takes the place of the border within it, as a translucent fill shows what lies behind.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
  }
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, look.top);
  gradient.setColorAt(1, look.bottom);
  painter.setBrush(gradient);
  if (!face.isEmpty()) painter.drawRoundedRect(face, radius, radius);
  return image;
}

/// Makes `geometry` room for `quads` quads, as one strip of triangles that joins them by empty ones: Qt draws
/// its own rectangles and pictures as strips, and the driver keeps a program and its code for each way of
/// drawing, so a list of triangles of the same material would cost one of its own.
void AllocateQuads(QSGGeometry& geometry, int quads) {
  geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
  geometry.allocate(4 * quads, quads > 0 ? 6 * quads - 2 : 0);
  quint16* index = geometry.indexDataAsUShort();
  for (int quad = 0; quad < quads; ++quad) {
    const auto first = static_cast<quint16>(4 * quad);
    // The last corner of the one before and the first of this: empty triangles, after which the quad's own
    // start at an even place, turned as the first quad's are.
    if (quad > 0) {
      *index++ = static_cast<quint16>(first - 1);
      *index++ = first;
    }
    for (int corner = 0; corner < 4; ++corner) *index++ = static_cast<quint16>(first + corner);
  }
}

/// Gives `node` room for `quads` quads, of which none is set, unless it has room for that many already.
void Reallocate(QSGGeometryNode& node, int quads) {
  if (node.geometry()->vertexCount() == 4 * quads) return;
  AllocateQuads(*node.geometry(), quads);
  node.markDirty(QSGNode::DirtyGeometry);
}

/// The pictures of rounded rectangles' ends that a window has made, each kept until its graphics go. They are
/// made on the thread that draws, which may be another than the window's own; the object that keeps them is
/// made on the window's, as an item enters it, for an object made on another thread cannot be its child.
class RoundedPictures : public QObject {
 public:
  explicit RoundedPictures(QQuickWindow& window) : QObject(&window), window_(window) {
    setObjectName(kName);
    // Directly, for the textures belong to the thread that draws.
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, &RoundedPictures::Release,
            Qt::DirectConnection);
  }
  ~RoundedPictures() override { Release(); }

  static RoundedPictures& Of(QQuickWindow& window) {
    // By name, for it has no meta-object of its own to be found by.
    auto* pictures =
        static_cast<RoundedPictures*>(window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    return pictures ? *pictures : *new RoundedPictures(window);
  }

  /// Its two ends side by side with a strip between them that may be stretched, `height` pixels high; the
  /// ends are no wider than the height. A plain one may be stretched upwards too: its four corners around a
  /// square strip, whatever its height.
  QSGTexture* Get(const Look& look, int height) {
    if (look.Plain()) height = look.ends + kStrip;
    const Key key{look.top.rgba(),  look.bottom.rgba(), look.border.rgba(),
                  look.borderWidth, look.ends,          height};
    QSGTexture*& texture = textures_[key];
    if (!texture) {
      texture = window_.createTextureFromImage(PaintRounded(look, {look.ends + kStrip, height}),
                                               QQuickWindow::TextureCanUseAtlas);
    }
    return texture;
  }

 private:
  static constexpr const char* kName = "rounded pictures";

  struct Key {
    QRgb top;
    QRgb bottom;
    QRgb border;
    int borderWidth;
    int ends;
    int height;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.top, key.bottom, key.border, key.borderWidth, key.ends, key.height);
  }

  void Release() {
    qDeleteAll(textures_);
    textures_.clear();
  }

  QQuickWindow& window_;
  QHash<Key, QSGTexture*> textures_;
};

/// A part of a rounded rectangle: quads of its picture, which Qt can draw together with others of the same
/// picture.
class RoundedPart : public QSGGeometryNode {
 public:
  explicit RoundedPart(int quads) : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0) {
    AllocateQuads(geometry_, quads);
    setGeometry(&geometry_);
    // At full opacity, the material of Qt's own pictures, whose program they then share; the other fades the
    // picture, where it stands in something translucent.
    for (QSGOpaqueTextureMaterial* material : Materials()) material->setFiltering(QSGTexture::Linear);
    setMaterial(&material_);
    setOpaqueMaterial(&opaqueMaterial_);
  }

  /// The picture, and whether what this part shows of it may let what lies behind show through.
  void SetTexture(QSGTexture* texture, bool blends) {
    for (QSGOpaqueTextureMaterial* material : Materials()) {
      material->setTexture(texture);
      // Set after the texture, which sets it by its own channels. A part that hides what lies behind is
      // drawn before all that is not, so the texts over it need not be drawn each in the order of the
      // rectangles under them, and those of many cards are drawn together.
      material->setFlag(QSGMaterial::Blending, blends);
    }
    markDirty(DirtyMaterial);
  }

  /// Quad `quad` spans `place` of the node, showing `part` of the picture.
  void SetQuad(int quad, const QRectF& place, const QRectF& part) {
    QSGGeometry::TexturedPoint2D* vertex = geometry_.vertexDataAsTexturedPoint2D() + 4 * quad;
    const auto set = [](QSGGeometry::TexturedPoint2D& at, QPointF xy, QPointF uv) {
      at.set(static_cast<float>(xy.x()), static_cast<float>(xy.y()), static_cast<float>(uv.x()),
             static_cast<float>(uv.y()));
    };
    set(vertex[0], place.topLeft(), part.topLeft());
    set(vertex[1], place.topRight(), part.topRight());
    set(vertex[2], place.bottomLeft(), part.bottomLeft());
    set(vertex[3], place.bottomRight(), part.bottomRight());
    markDirty(DirtyGeometry);
  }

 private:
  std::array<QSGOpaqueTextureMaterial*, 2> Materials() { return {&material_, &opaqueMaterial_}; }

  QSGGeometry geometry_;
  QSGTextureMaterial material_;
  QSGOpaqueTextureMaterial opaqueMaterial_;
};

/// The fill of an opaque rounded rectangle away from its edges and border, of one colour or shaded from top
/// to bottom: quads of colours at their corners. The rasteriser fills them without reading a picture,
/// and those of every look are drawn together, for their colours are in their corners.
class RoundedFill : public QSGGeometryNode {
 public:
  RoundedFill() : geometry_(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0) {
    AllocateQuads(geometry_, 0);
    setGeometry(&geometry_);
    // It hides what lies behind; the material says it blends by default, for colours may be translucent.
    material_.setFlag(QSGMaterial::Blending, false);
    setMaterial(&material_);
  }

  /// Quad `quad` spans `place`, of the colour `top` at its top and `bottom` at its bottom.
  void SetQuad(int quad, const QRectF& place, const QColor& top, const QColor& bottom) {
    QSGGeometry::ColoredPoint2D* vertex = geometry_.vertexDataAsColoredPoint2D() + 4 * quad;
    const auto set = [](QSGGeometry::ColoredPoint2D& at, QPointF xy, const QColor& color) {
      const QRgb rgb = qPremultiply(color.rgba());
      at.set(static_cast<float>(xy.x()), static_cast<float>(xy.y()), static_cast<uchar>(qRed(rgb)),
             static_cast<uchar>(qGreen(rgb)), static_cast<uchar>(qBlue(rgb)),
             static_cast<uchar>(qAlpha(rgb)));
    };
    set(vertex[0], place.topLeft(), top);
    set(vertex[1], place.topRight(), top);
    set(vertex[2], place.bottomLeft(), bottom);
    set(vertex[3], place.bottomRight(), bottom);
    markDirty(DirtyGeometry);
  }

 private:
  QSGGeometry geometry_;
  QSGVertexColorMaterial material_;
};

/// The rounded rectangle: its picture in three columns, end, strip and end, of which the strip is stretched;
/// a picture of the corners alone is stretched upwards too, between its rows of the ends. This node holds
/// what hides what lies behind where the look has no translucent colour: all but the corners and the top and
/// bottom rows of the strip. Those, the rim, are nodes of their own, each as small as it is, for Qt draws a
/// text in the order of all that its bounds meet. Of an opaque look, the fill in the middle, away from the
/// border, is drawn in its colours rather than from the picture.
class RoundedNode : public RoundedPart {
 public:
  // The middle of each end, and the middle of the strip in three pieces, which the rows of the ends of a
  // picture of the corners divide.
  static constexpr int kMiddles = 5;

  RoundedNode() : RoundedPart(kMiddles) {
    for (RoundedPart*& part : rim_) appendChildNode(part = new RoundedPart(1));
    appendChildNode(fill_ = new RoundedFill);
  }

  /// `radius` is that of the picture, in the units of `size`; `shift` moves the whole onto the pixels.
  /// `stretchedUp`: whether the picture is of the corners alone, to be stretched upwards too. `colours`, of
  /// an opaque look, in the pixels of the picture, are those its middle is drawn in; null draws it from the
  /// picture.
  void Set(QSGTexture* texture, QSizeF size, double radius, QPointF shift, bool stretchedUp,
           const Look* colours) {
    SetTexture(texture, colours == nullptr);
    for (RoundedPart* part : rim_) part->SetTexture(texture, true);
    const QRectF whole = texture->normalizedTextureSubRect();
    const QSize pixels = texture->textureSize();
    const double endPart = whole.width() * ((pixels.width() - kStrip) / 2.0) / pixels.width();
    const double end = std::min(radius, size.width() / 2);
    const std::array<double, 4> xs{0, end, size.width() - end, size.width()};
    const std::array<double, 4> us{whole.left(), whole.left() + endPart, whole.right() - endPart,
                                   whole.right()};
    const int high = pixels.height();
    // Of a picture of the corners alone, the rows of each end, shown as high as the rounding; those between
    // are alike, and are stretched.
    const int endRows = stretchedUp ? (high - kStrip) / 2 : 0;
    const double endHigh = std::min(radius, size.height() / 2);
    const auto y = [&](double row) {
      if (endRows == 0) return size.height() * row / high + shift.y();
      if (row <= endRows) return endHigh * row / endRows + shift.y();
      if (row >= high - endRows) return size.height() - endHigh * (high - row) / endRows + shift.y();
      return endHigh + (size.height() - 2 * endHigh) * (row - endRows) / (high - 2 * endRows) + shift.y();
    };
    const auto v = [&](double row) { return whole.top() + whole.height() * row / high; };
    // The colour of the fill at a row of the picture, its pixels' edge, as the picture is sampled there.
    const auto fillAt = [&](double row) {
      const double along = row / high;
      const auto mix = [along](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * along));
      };
      return QColor(mix(colours->top.red(), colours->bottom.red()),
                    mix(colours->top.green(), colours->bottom.green()),
                    mix(colours->top.blue(), colours->bottom.blue()));
    };
    struct Coloured {
      QRectF place;
      QColor top;
      QColor bottom;
    };
    std::vector<Coloured> coloured;
    const auto quad = [&](std::size_t column, double from, double to, double vFrom, double vTo) {
      return std::pair{
          QRectF(QPointF(xs.at(column) + shift.x(), y(from)), QPointF(xs.at(column + 1) + shift.x(), y(to))),
          QRectF(QPointF(us.at(column), v(vFrom)), QPointF(us.at(column + 1), v(vTo)))};
    };
    std::size_t rim = 0;
    std::vector<std::pair<QRectF, QRectF>> pictured;
    // From row `from` of the picture down to row `to`. A border's edges, which the picture blends with the
    // fill as it is stretched or stands between pixels, are drawn from the picture, with the row of the fill
    // beside them: the middles of the ends, and the rows of the border in the strip.
    const auto setMiddle = [&](std::size_t column, const std::pair<QRectF, QRectF>& at, double from,
                               double to) {
      if (!colours || (colours->borderWidth > 0 && column != 1)) {
        pictured.push_back(at);
        return;
      }
      const double inner = colours->borderWidth > 0 ? colours->borderWidth + 1 : 0;
      const double upper = std::clamp(inner, from, to);
      const double lower = std::clamp(high - inner, upper, to);
      if (upper > from) pictured.push_back(quad(column, from, upper, from, upper));
      if (lower > upper)
        coloured.push_back({quad(column, upper, lower, upper, lower).first, fillAt(upper), fillAt(lower)});
      if (to > lower) pictured.push_back(quad(column, lower, to, lower, to));
    };
    const auto setRim = [&](const std::pair<QRectF, QRectF>& at) {
      rim_.at(rim++)->SetQuad(0, at.first, at.second);
    };
    for (std::size_t column = 0; column < 3; ++column) {
      const bool isEnd = column != 1;
      // The rows, from the top and from the bottom, that its ends are round in, and that the rounding touches
      // in its strip as the picture is sampled between pixels: a row more than the corner. Of a picture of
      // the corners alone, the rows between the ends are sampled half a pixel in from them instead, for they
      // are alike and stretched.
      const int rows = !isEnd        ? std::min(2, high / 2)
                       : stretchedUp ? endRows
                                     : std::min((pixels.width() - kStrip + 1) / 2 + 1, high / 2);
      setRim(quad(column, 0, rows, 0, rows));
      setRim(quad(column, high - rows, high, high - rows, high));
      if (isEnd) {
        const double inset = stretchedUp ? 0.5 : 0;
        setMiddle(column, quad(column, rows, high - rows, rows + inset, high - rows - inset), rows,
                  high - rows);
      } else {
        // In three, for the rows of the ends and those between are shown at different scales.
        const double upper = std::max(rows, endRows);
        const double lower = std::min(high - rows, high - endRows);
        setMiddle(column, quad(column, rows, upper, rows, upper), rows, upper);
        setMiddle(column, quad(column, upper, lower, upper, lower), upper, lower);
        setMiddle(column, quad(column, lower, high - rows, lower, high - rows), lower, high - rows);
      }
    }
    Reallocate(*this, static_cast<int>(pictured.size()));
    for (std::size_t at = 0; at < pictured.size(); ++at)
      SetQuad(static_cast<int>(at), pictured.at(at).first, pictured.at(at).second);
    Reallocate(*fill_, static_cast<int>(coloured.size()));
    for (std::size_t at = 0; at < coloured.size(); ++at) {
      const auto& [place, top, bottom] = coloured.at(at);
      fill_->SetQuad(static_cast<int>(at), place, top, bottom);
    }
  }

 private:
  std::array<RoundedPart*, 6> rim_{};
  RoundedFill* fill_ = nullptr;
};

/// The canvas that the item stands on; null for one that stands on none.
const QQuickItem* CanvasUnder(const QQuickItem& item) {
  const QQuickItem* canvas = Stage::CanvasOf(item);
  return canvas && canvas->isAncestorOf(&item) ? canvas : nullptr;
}

}  // namespace

RoundedItem::RoundedItem(QQuickItem* parent) : RoundedItem(parent, true) {}

RoundedItem::RoundedItem(QQuickItem* parent, bool keepsToPixels)
    : QQuickItem(parent), keepsToPixels_(keepsToPixels) {
  setFlag(ItemHasContents);
}

template <typename T>
void RoundedItem::Change(T& member, const T& value) {
  if (member == value) return;
  member = value;
  update();
  Q_EMIT lookChanged();
}

void RoundedItem::SetColor(const QColor& color) { Change(color_, color); }
void RoundedItem::SetBottomColor(const QColor& bottom) { Change(bottom_, bottom); }
void RoundedItem::SetRadius(qreal radius) { Change(radius_, radius); }
void RoundedItem::SetBorderColor(const QColor& color) { Change(borderColor_, color); }
void RoundedItem::SetBorderWidth(qreal width) { Change(borderWidth_, width); }

double RoundedItem::PixelsPerUnit() const {
  // The canvas's, as the pictures of windows are asked for: a window opens and closes at scales that pass,
  // and a picture made at the first of them would be stretched, blurred, once the window stands at its own
  // size.
  const QQuickItem* canvas = CanvasUnder(*this);
  return (canvas ? canvas : this)->mapRectToScene(QRectF(0, 0, 1, 1)).height();
}

QPointF RoundedItem::ShiftOntoPixels(double pixels) const {
  // A picture drawn between pixels is blurred, all its edges and its border: where the item stands at rest,
  // with the window at its own size, it is moved by less than half a pixel onto them.
  if (!keepsToPixels_) return {};
  const QQuickItem* canvas = CanvasUnder(*this);
  QPointF at;
  for (const QQuickItem* item = this; item && item != canvas; item = item->parentItem())
    at += item->position();
  const double ratio = window()->effectiveDevicePixelRatio();
  const QPointF shown = (canvas ? canvas->mapToScene(QPointF()) * ratio : QPointF()) + at * pixels;
  return (QPointF(std::round(shown.x()), std::round(shown.y())) - shown) / pixels;
}

PillItem::PillItem(QQuickItem* parent) : RoundedItem(parent, false) {}

double PillItem::PixelsPerUnit() const {
  // Its own, of the screen or of a picture drawn at the same size: the markers are shown at the camera's
  // scale.
  return mapRectToScene(QRectF(0, 0, 1, 1)).height();
}

void RoundedItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // A move takes it off the pixels, unless its picture keeps to none.
  if (now.size() != before.size() || (now.topLeft() != before.topLeft() && keepsToPixels_)) update();
}

void RoundedItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  // Another parent, or a window of another size, which scales the canvas anew: a picture made at the pixels
  // of the old scale would be stretched, blurred, and off the pixels.
  if (change == ItemParentHasChanged) update();
  if (change != ItemSceneChange) return;
  for (QMetaObject::Connection& resize : resizes_) disconnect(resize);
  if (QQuickWindow* window = value.window) {
    resizes_ = {connect(window, &QWindow::widthChanged, this, &QQuickItem::update),
                connect(window, &QWindow::heightChanged, this, &QQuickItem::update)};
    RoundedPictures::Of(*window);
  }
}

QSGNode* RoundedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const QColor bottom = bottom_.isValid() ? bottom_ : color_;
  const bool bordered = borderWidth_ > 0 && borderColor_.alpha() > 0;
  if (width() <= 0 || height() <= 0 || (color_.alpha() == 0 && bottom.alpha() == 0 && !bordered)) {
    delete old;
    return nullptr;
  }
  const double pixels = PixelsPerUnit() * window()->effectiveDevicePixelRatio();
  const auto toPixels = [pixels](double side) {
    return std::max(1, SaturateToInt(std::round(side * pixels)));
  };
  const int height = toPixels(this->height());
  const int ends = radius_ < 0 ? height : std::min(2 * SaturateToInt(std::round(radius_ * pixels)), height);
  Look look{.top = color_,
            .bottom = bottom,
            .border = bordered ? borderColor_ : QColor(Qt::transparent),
            .borderWidth = bordered ? toPixels(borderWidth_) : 0,
            .ends = ends};
  const QPointF shift = ShiftOntoPixels(pixels);
  // The software renderer draws no node of its own kind: a picture of the whole rectangle.
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    const QImage picture = PaintRounded(look, {toPixels(width()), height});
    node->setTexture(window()->createTextureFromImage(picture));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(shift == QPointF() ? boundingRect() : QRectF(shift, QSizeF(picture.size()) / pixels));
    return node;
  }
  auto* node = old ? static_cast<RoundedNode*>(old) : new RoundedNode;
  const bool opaque =
      look.top.alpha() == 255 && look.bottom.alpha() == 255 && (!bordered || look.border.alpha() == 255);
  node->Set(RoundedPictures::Of(*window()).Get(look, height), size(),
            radius_ < 0 ? this->height() / 2 : ends / pixels / 2, shift, look.Plain(),
            opaque ? &look : nullptr);
  return node;
}

}  // namespace game::ui
