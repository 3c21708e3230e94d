#include "engine/quick/OpaqueCopy.h"

#include <QSGDynamicTexture>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

namespace game::ui {
namespace {

/// A quad of the texture over the item. A layer's texture is drawn into before the frame that shows it, as
/// the frame's nodes are prepared.
class CopyNode : public QSGGeometryNode {
 public:
  CopyNode() : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4) {
    geometry_.setDrawingMode(QSGGeometry::DrawTriangleStrip);
    setGeometry(&geometry_);
    setMaterial(&material_);
    setFlag(UsePreprocess);
  }

  void Show(QSGTexture* texture, const QRectF& rect) {
    if (material_.texture() != texture) {
      material_.setTexture(texture);
      // Set after the texture, which sets it by its own channels: the picture covers all it stands on.
      material_.setFlag(QSGMaterial::Blending, false);
      markDirty(DirtyMaterial);
    }
    const QRectF whole = texture->normalizedTextureSubRect();
    QSGGeometry::updateTexturedRectGeometry(&geometry_, rect, whole);
    markDirty(DirtyGeometry);
  }

  void preprocess() override {
    if (auto* dynamic = qobject_cast<QSGDynamicTexture*>(material_.texture())) dynamic->updateTexture();
  }

 private:
  QSGGeometry geometry_;
  QSGOpaqueTextureMaterial material_;
};

}  // namespace

OpaqueCopyItem::OpaqueCopyItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void OpaqueCopyItem::SetSource(QQuickItem* source) {
  if (source_ == source) return;
  disconnect(textureChanges_);
  provider_ = nullptr;
  source_ = source;
  Q_EMIT sourceChanged();
  update();
}

QSGNode* OpaqueCopyItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  QSGTextureProvider* provider =
      source_ && source_->isTextureProvider() ? source_->textureProvider() : nullptr;
  // Asked for as the frame is prepared, as a provider may only be: a new texture, as after the layer's size
  // changes, is drawn once the item is prepared again.
  if (provider != provider_) {
    disconnect(textureChanges_);
    provider_ = provider;
    if (provider)
      textureChanges_ = connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                                Qt::QueuedConnection);
  }
  QSGTexture* texture = provider ? provider->texture() : nullptr;
  if (!texture || width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<CopyNode*>(old) : new CopyNode;
  node->Show(texture, boundingRect());
  return node;
}

}  // namespace game::ui
