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

namespace game::ui {
namespace {

/// The width of the strip between a picture's two ends, in pixels, which is stretched to the pill's length:
/// wide enough that its middle is no blend of an end.
constexpr int kStrip = 2;

/// A pill of `size` pixels, its ends as round as its height or width allows.
QImage PaintPill(QColor top, QColor bottom, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.setBrush(gradient);
  const double radius = std::min(size.width(), size.height()) / 2.0;
  painter.drawRoundedRect(QRectF(image.rect()), radius, radius);
  return image;
}

/// The pictures of pills' ends that a window has made, each kept until its graphics go.
class PillPictures : public QObject {
 public:
  explicit PillPictures(QQuickWindow& window) : QObject(&window), window_(window) {
    setObjectName(kName);
    // Directly, for the textures belong to the thread that draws.
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, &PillPictures::Release,
            Qt::DirectConnection);
  }
  ~PillPictures() override { Release(); }

  static PillPictures& Of(QQuickWindow& window) {
    // By name, for it has no meta-object of its own to be found by.
    auto* pictures =
        static_cast<PillPictures*>(window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    return pictures ? *pictures : *new PillPictures(window);
  }

  /// Its two ends side by side with a strip between them that may be stretched, `height` pixels high.
  QSGTexture* Get(QColor top, QColor bottom, int height) {
    const Key key{top.rgba(), bottom.rgba(), height};
    QSGTexture*& texture = textures_[key];
    if (!texture) {
      texture = window_.createTextureFromImage(PaintPill(top, bottom, {height + kStrip, height}),
                                               QQuickWindow::TextureCanUseAtlas);
    }
    return texture;
  }

 private:
  static constexpr const char* kName = "pill pictures";

  struct Key {
    QRgb top;
    QRgb bottom;
    int height;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.top, key.bottom, key.height);
  }

  void Release() {
    qDeleteAll(textures_);
    textures_.clear();
  }

  QQuickWindow& window_;
  QHash<Key, QSGTexture*> textures_;
};

/// Three quads side by side, end, strip and end, as a list of triangles, which Qt can draw together with
/// others of the same picture.
class PillNode : public QSGGeometryNode {
 public:
  PillNode() : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 8, 18) {
    geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
    quint16* index = geometry_.indexDataAsUShort();
    for (quint16 quad = 0; quad < 3; ++quad) {
      const quint16 top = quad;
      const quint16 bottom = quad + 4;
      for (const quint16 corner :
           {top, bottom, quint16(top + 1), quint16(top + 1), bottom, quint16(bottom + 1)}) {
        *index++ = corner;
      }
    }
    setGeometry(&geometry_);
    material_.setFiltering(QSGTexture::Linear);
    setMaterial(&material_);
  }

  void Set(QSGTexture* texture, QSizeF size) {
    material_.setTexture(texture);
    const QRectF whole = texture->normalizedTextureSubRect();
    const QSize pixels = texture->textureSize();
    const double endPart = whole.width() * (pixels.height() / 2.0) / pixels.width();
    const double end = std::min(size.width(), size.height()) / 2;
    const std::array<double, 4> xs{0, end, size.width() - end, size.width()};
    const std::array<double, 4> us{whole.left(), whole.left() + endPart, whole.right() - endPart,
                                   whole.right()};
    QSGGeometry::TexturedPoint2D* vertex = geometry_.vertexDataAsTexturedPoint2D();
    for (std::size_t column = 0; column < xs.size(); ++column) {
      const auto x = static_cast<float>(xs.at(column));
      const auto u = static_cast<float>(us.at(column));
      vertex[column].set(x, 0, u, static_cast<float>(whole.top()));
      vertex[column + 4].set(x, static_cast<float>(size.height()), u, static_cast<float>(whole.bottom()));
    }
    markDirty(DirtyGeometry | DirtyMaterial);
  }

 private:
  QSGGeometry geometry_;
  QSGTextureMaterial material_;
};

}  // namespace

PillItem::PillItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void PillItem::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
  Q_EMIT colorChanged();
}

void PillItem::SetBottomColor(const QColor& bottom) {
  if (bottom == bottom_) return;
  bottom_ = bottom;
  update();
  Q_EMIT colorChanged();
}

void PillItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* PillItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const QColor bottom = bottom_.isValid() ? bottom_ : color_;
  if (width() <= 0 || height() <= 0 || (color_.alpha() == 0 && bottom.alpha() == 0)) {
    delete old;
    return nullptr;
  }
  // Its size in the pixels it is drawn at, of the screen or of a picture drawn at the same size.
  const double pixels = mapRectToScene(QRectF(0, 0, 1, 1)).height() * window()->effectiveDevicePixelRatio();
  const auto toPixels = [pixels](double side) {
    return std::max(1, SaturateToInt(std::round(side * pixels)));
  };
  // The software renderer draws no node of its own kind: a picture of the whole pill.
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setTexture(
        window()->createTextureFromImage(PaintPill(color_, bottom, {toPixels(width()), toPixels(height())})));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
  }
  auto* node = old ? static_cast<PillNode*>(old) : new PillNode;
  node->Set(PillPictures::Of(*window()).Get(color_, bottom, toPixels(height())), size());
  return node;
}

}  // namespace game::ui
