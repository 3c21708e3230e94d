#pragma once

#include <QColor>
#include <QQuickItem>

#include <array>

namespace game::ui {

/// A rectangle with rounded corners and an optional border inside its edge, filled with `color`, or with a
/// gradient from `color` at its top to `bottomColor`. Qt's own rounded rectangle is a fan of about a hundred
/// and fifty thin triangles with a smoothed rim, which the software GL rasteriser walks block by block, each
/// drawn apart from the others when it is scaled, as the canvas is. This is three pieces of a picture of its
/// ends at its height, of which the window keeps one for each look, and those of one picture are drawn
/// together; one of a single colour is nine pieces of a picture of its corners, which serves it at any
/// height. The picture is made at the canvas's pixels, and the rectangle is moved onto them. A rectangle
/// narrower than its two corners has its ends squeezed. Of an opaque look, all but the corners and the top
/// and bottom rows is drawn as hiding what lies behind, first, so that the texts on the cards of a list are
/// drawn together rather than each after the card under it; the fill of that inside, away from the border, is
/// drawn in its colours rather than from the picture, the fills of all looks together.
/// `radius` below zero makes the ends half round, as round as the height allows.
class RoundedItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Rounded)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY lookChanged)
  Q_PROPERTY(QColor bottomColor READ BottomColor WRITE SetBottomColor NOTIFY lookChanged)
  Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY lookChanged)
  Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor NOTIFY lookChanged)
  Q_PROPERTY(qreal borderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY lookChanged)

 public:
  explicit RoundedItem(QQuickItem* parent = nullptr);

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  /// Invalid for a fill of one colour.
  QColor BottomColor() const { return bottom_; }
  void SetBottomColor(const QColor& bottom);
  qreal Radius() const { return radius_; }
  void SetRadius(qreal radius);
  QColor BorderColor() const { return borderColor_; }
  void SetBorderColor(const QColor& color);
  qreal BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(qreal width);

 Q_SIGNALS:
  void lookChanged();

 protected:
  /// `keepsToPixels`: whether its picture is moved onto the window's pixels, and drawn anew as it moves.
  RoundedItem(QQuickItem* parent, bool keepsToPixels);

  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  /// The window's pixels per unit of the item, at which its picture is made.
  virtual double PixelsPerUnit() const;

 private:
  template <typename T>
  void Change(T& member, const T& value);
  /// What moves the picture, in the item's units, onto the window's pixels.
  QPointF ShiftOntoPixels(double pixels) const;

  bool keepsToPixels_ = true;
  /// To the window's changes of size, which change the canvas's scale and place.
  std::array<QMetaObject::Connection, 2> resizes_;

  QColor color_ = Qt::white;
  QColor bottom_;
  qreal radius_ = -1;
  QColor borderColor_ = Qt::transparent;
  qreal borderWidth_ = 0;
};

/// A bar with half-round ends. The markers over the city show over a hundred of them, all drawn anew whenever
/// any marker changes.
// The base named in full, for the QML tools find a base by the name written here.
class PillItem : public game::ui::RoundedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Pill)

 public:
  explicit PillItem(QQuickItem* parent = nullptr);

 protected:
  // Its own, and it keeps to no pixels: the markers are shown at the camera's scale, and move with it.
  double PixelsPerUnit() const override;
};

}  // namespace game::ui
