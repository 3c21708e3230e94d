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

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Checked.h"
#include "engine/quick/Stage.h"

namespace game::ui {
namespace {

/// The width of the strip between a picture's two ends, in pixels, which is stretched to the pill's length:
/// wide enough that its middle is no blend of an end.
constexpr int kStrip = 2;

/// The rows and columns of the pieces that a rounded rectangle is drawn in: its corners, the strips between
/// them, and the middle.
constexpr int kLines = 4;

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

/// The pictures of rounded rectangles' ends that a window has made, each kept until its graphics go.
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

/// Nine quads, three rows of end, strip and end, as a list of triangles, which Qt can draw together with
/// others of the same picture. Of a picture as high as the rectangle, the first and last rows have no height.
class RoundedNode : public QSGGeometryNode {
 public:
  RoundedNode()
      : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), kLines * kLines,
                  6 * (kLines - 1) * (kLines - 1)) {
    geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
    quint16* index = geometry_.indexDataAsUShort();
    for (quint16 row = 0; row + 1 < kLines; ++row) {
      for (quint16 column = 0; column + 1 < kLines; ++column) {
        const auto top = static_cast<quint16>(row * kLines + column);
        const auto bottom = static_cast<quint16>(top + kLines);
        for (const quint16 corner :
             {top, bottom, quint16(top + 1), quint16(top + 1), bottom, quint16(bottom + 1)}) {
          *index++ = corner;
        }
      }
    }
    setGeometry(&geometry_);
    material_.setFiltering(QSGTexture::Linear);
    setMaterial(&material_);
  }

  /// `radius` is that of the picture, in the units of `size`; `shift` moves the whole onto the pixels.
  /// `stretchedUp`: whether the picture is of the corners alone, to be stretched upwards too.
  void Set(QSGTexture* texture, QSizeF size, double radius, QPointF shift, bool stretchedUp) {
    material_.setTexture(texture);
    const QRectF whole = texture->normalizedTextureSubRect();
    const QSize pixels = texture->textureSize();
    const auto lines = [radius](double from, double to, double length) {
      const double end = std::min(radius, length / 2);
      return std::array<double, kLines>{from, from + end, to - end, to};
    };
    // The part of the picture that is an end, in texture coordinates.
    const auto endPart = [](double whole, int pixels) { return whole * ((pixels - kStrip) / 2.0) / pixels; };
    const double uEnd = endPart(whole.width(), pixels.width());
    const double vEnd = stretchedUp ? endPart(whole.height(), pixels.height()) : 0;
    const std::array<double, kLines> xs = lines(shift.x(), size.width() + shift.x(), size.width());
    const std::array<double, kLines> ys =
        stretchedUp ? lines(shift.y(), size.height() + shift.y(), size.height())
                    : std::array<double, kLines>{shift.y(), shift.y(), size.height() + shift.y(),
                                                 size.height() + shift.y()};
    const std::array<double, kLines> us{whole.left(), whole.left() + uEnd, whole.right() - uEnd,
                                        whole.right()};
    const std::array<double, kLines> vs{whole.top(), whole.top() + vEnd, whole.bottom() - vEnd,
                                        whole.bottom()};
    QSGGeometry::TexturedPoint2D* vertex = geometry_.vertexDataAsTexturedPoint2D();
    for (std::size_t row = 0; row < kLines; ++row) {
      for (std::size_t column = 0; column < kLines; ++column) {
        vertex[row * kLines + column].set(static_cast<float>(xs.at(column)), static_cast<float>(ys.at(row)),
                                          static_cast<float>(us.at(column)), static_cast<float>(vs.at(row)));
      }
    }
    markDirty(DirtyGeometry | DirtyMaterial);
  }

 private:
  QSGGeometry geometry_;
  QSGTextureMaterial material_;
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
  node->Set(RoundedPictures::Of(*window()).Get(look, height), size(),
            radius_ < 0 ? this->height() / 2 : ends / pixels / 2, shift, look.Plain());
  return node;
}

}  // namespace game::ui
