#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSGTextureProvider>

namespace game::ui {

/// Draws the picture of an item's layer, as the layer's effect, over what lies behind it without blending:
/// for a picture that covers all that it stands on. Qt's own shader effect would do the same with a program
/// of its own, which the driver links and keeps code for; this draws with the material of Qt's own pictures,
/// whose programs the pictures of every window share.
class OpaqueCopyItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(OpaqueCopy)
  /// What the layer sets on its effect: the provider of the layer's texture.
  Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY sourceChanged)

 public:
  explicit OpaqueCopyItem(QQuickItem* parent = nullptr);

  QQuickItem* Source() const { return source_; }
  void SetSource(QQuickItem* source);

 Q_SIGNALS:
  void sourceChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  QPointer<QQuickItem> source_;
  /// The provider whose changes are followed, known as the frame is prepared.
  QPointer<QSGTextureProvider> provider_;
  QMetaObject::Connection textureChanges_;
};

}  // namespace game::ui
