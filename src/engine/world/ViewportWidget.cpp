/*
 * Translates the events of a Qt Quick item into calls on the PointerRouter of the Viewport it
 * shows. Every input handler goes through Route, which finds the viewport anew for each event, so
 * the control may change between events. The item's size reaches the same viewport through
 * PassSize.
 */
#include "engine/world/ViewportWidget.h"

#include "base/Failure.h"
#include "engine/world/Viewport.h"

namespace game::world {
namespace {

Vec2 ToVec(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }

}  // namespace

ViewportWidget::ViewportWidget(QQuickItem* parent) : Widget(parent) {
  // Qt Quick items get no mouse, hover or touch events until they ask for them. Other buttons are
  // left to the items beneath.
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(true);
  setAcceptTouchEvents(true);
  // A control may be set after the item has its geometry, when no further geometryChange need
  // follow, so the size is passed on here too.
  connect(this, &Widget::controlChanged, this, &ViewportWidget::PassSize);
}

void ViewportWidget::geometryChange(const QRectF& now, const QRectF& before) {
  Widget::geometryChange(now, before);
  PassSize();
}

void ViewportWidget::mousePressEvent(QMouseEvent* event) {
  Route([&](PointerRouter& router) { router.MouseDown(PointerAt(event->position())); });
}

void ViewportWidget::mouseMoveEvent(QMouseEvent* event) {
  Route([&](PointerRouter& router) { router.MouseMove(PointerAt(event->position())); });
}

void ViewportWidget::mouseReleaseEvent(QMouseEvent* event) {
  Route([&](PointerRouter& router) { router.MouseUp(PointerAt(event->position())); });
}

// Once the grab is lost, no release arrives here; without the Cancel the mouse would count as held
// on.
void ViewportWidget::mouseUngrabEvent() { Route(&PointerRouter::Cancel); }

void ViewportWidget::hoverMoveEvent(QHoverEvent* event) {
  // Qt repeats the last hover with every frame it draws, and makes hovers of touches.
  if (event->position() == event->oldPosF()) return;
  Route([&](PointerRouter& router) { router.MouseHover(PointerAt(event->position())); });
}

void ViewportWidget::hoverLeaveEvent(QHoverEvent*) { Route(&PointerRouter::MouseLeave); }

void ViewportWidget::wheelEvent(QWheelEvent* event) {
  // Qt counts in eighths of a degree, so a common wheel notch of 15 degrees adds 120.
  Route([&](PointerRouter& router) { router.Wheel(static_cast<float>(event->angleDelta().y())); });
}

void ViewportWidget::touchEvent(QTouchEvent* event) {
  // A cancelled sequence brings no released points, so all touches are ended at once and none of
  // them clicks.
  if (event->type() == QEvent::TouchCancel) return Route(&PointerRouter::Cancel);
  for (const QEventPoint& point : event->points()) {
    // Points that merely rest also go to TouchMove, where an unchanged position adds no movement.
    const auto step = point.state() == QEventPoint::Pressed    ? &PointerRouter::TouchDown
                      : point.state() == QEventPoint::Released ? &PointerRouter::TouchUp
                                                               : &PointerRouter::TouchMove;
    Route([&](PointerRouter& router) { (router.*step)(point.id(), PointerAt(point.position())); });
  }
}

void ViewportWidget::PassSize() {
  if (auto* viewport = qobject_cast<Viewport*>(Control())) viewport->Resize(ToVec({width(), height()}));
}

void ViewportWidget::Route(const std::function<void(PointerRouter&)>& event) {
  // The cast gives null for a missing control or one of another type, and the event is then
  // dropped.
  if (auto* viewport = qobject_cast<Viewport*>(Control())) Guarded([&] { event(viewport->Pointers()); });
}

Pointer ViewportWidget::PointerAt(QPointF position) const {
  // The scene position comes first, then the position within this item.
  return {ToVec(mapToScene(position)), ToVec(position)};
}

}  // namespace game::world
