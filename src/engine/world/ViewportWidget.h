/*
 * Declares the Qt Quick item that stands between the window's events and a Viewport: the overrides
 * receive what Qt sends, and the private helpers convert positions and pass the result on to the
 * current control.
 */
#pragma once

#include "engine/quick/Widget.h"

namespace game::world {

// Declarations are enough here, as the class names these types only in function signatures.
class PointerRouter;
struct Pointer;

/// Gives a Viewport its size and the mouse, wheel and touch events of its area.
class ViewportWidget : public game::ui::Widget {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ViewportWidget(QQuickItem* parent = nullptr);

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void touchEvent(QTouchEvent* event) override;

 private:
  void PassSize();
  void Route(const std::function<void(PointerRouter&)>& event);
  Pointer PointerAt(QPointF position) const;
};

}  // namespace game::world
