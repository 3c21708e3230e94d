#pragma once

#include <QColor>
#include <QQuickItem>

namespace game::ui {

/// A bar with half-round ends, filled with `color`, or with a gradient from `color` at its top to
/// `bottomColor`. A rounded rectangle is a fan of about a hundred and fifty triangles with a smoothed rim,
/// each drawn apart from the others when it is scaled; this is three pieces of a picture of its ends, of
/// which the window keeps one for each colour and height, and the pills of one picture are drawn together.
/// The markers over the city show over a hundred of them, all drawn anew whenever any marker changes. A pill
/// narrower than it is high has its ends squeezed.
class PillItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Pill)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(QColor bottomColor READ BottomColor WRITE SetBottomColor NOTIFY colorChanged)

 public:
  explicit PillItem(QQuickItem* parent = nullptr);

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  /// Invalid for a pill of one colour.
  QColor BottomColor() const { return bottom_; }
  void SetBottomColor(const QColor& bottom);

 Q_SIGNALS:
  void colorChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QColor color_ = Qt::white;
  QColor bottom_;
};

}  // namespace game::ui
