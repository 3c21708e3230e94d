#include "engine/quick/Widget.h"

#include <QMatrix4x4>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "engine/FrameClock.h"
#include "engine/Templates.h"
#include "engine/View.h"
#include "engine/quick/Stage.h"

namespace game::ui {
namespace {

void CollectNames(const Node& parent, QJSEngine& engine, QJSValue& names) {
  for (Node* child : parent.Children()) {
    QJSEngine::setObjectOwnership(child, QJSEngine::CppOwnership);
    names.setProperty(QString::fromStdString(child->Name()), engine.newQObject(child));
    if (!child->HasOwnNames()) CollectNames(*child, engine, names);
  }
}

/// Where an item and what it holds are drawn, in its own coordinates; what it clips stays inside it. Null for
/// one that holds more than `budget` items, which is not worth the measuring.
std::optional<QRectF> ExtentOf(const QQuickItem& item, int& budget) {
  QRectF extent = item.boundingRect();
  if (item.clip()) return extent;
  for (const QQuickItem* child : item.childItems()) {
    const std::optional<QRectF> inner = --budget < 0 ? std::nullopt : ExtentOf(*child, budget);
    if (!inner) return std::nullopt;
    extent |= child->mapRectToItem(&item, *inner);
  }
  return extent;
}

/// The part of the window, in its coordinates, where the item can show: inside every ancestor that clips.
QRectF ShowingAreaOf(const QQuickItem& item) {
  QRectF area(QPointF(), item.window()->size());
  for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
    if (above->clip()) area &= above->mapRectToScene(above->clipRect());
  }
  return area;
}

}  // namespace

/// Moves an item without touching the x and y that its layout gave it. A move that shows nothing, by less
/// than a pixel of the screen or wholly out of sight, asks for no frame: it is drawn once the moves add up to
/// one that shows, or as soon as the item comes to rest.
class Widget::Shift : public QQuickTransform, public Owner {
 public:
  explicit Shift(QQuickItem& item) : QQuickTransform(&item), item_(item) {}

  void Set(QPointF offset) {
    if (!Assign(offset_, offset)) return;
    moved_ = true;
    if (Shows()) {
      Draw();
    } else if (!resting_.IsRunning()) {
      resting_ = FrameClock::EveryFrame({this, [this](float) {
                                           if (!std::exchange(moved_, false)) Draw();
                                         }});
    }
  }
  void applyTo(QMatrix4x4* matrix) const override { matrix->translate(QVector3D(offset_)); }

 private:
  void Draw() {
    drawn_ = offset_;
    resting_.Kill();
    update();
  }

  /// What `measure` finds with the item moved by `offset`.
  template <class Measure>
  auto At(QPointF offset, const Measure& measure) {
    const QPointF kept = std::exchange(offset_, offset);
    const auto found = measure();
    offset_ = kept;
    return found;
  }

  /// Whether the frame would differ from the one that shows the item where it was last drawn.
  bool Shows() {
    const QQuickWindow* window = item_.window();
    if (!window) return true;
    const QPointF moved = (item_.mapToScene({}) - At(drawn_, [this] { return item_.mapToScene({}); })) *
                          window->effectiveDevicePixelRatio();
    if (std::abs(moved.x()) < 1 && std::abs(moved.y()) < 1) return false;
    // A widget that holds much, such as a layer of markers, is taken to show.
    constexpr int kMostMeasured = 32;
    int budget = kMostMeasured;
    const std::optional<QRectF> extent = ExtentOf(item_, budget);
    if (!extent || extent->isEmpty()) return true;
    const QRectF area = ShowingAreaOf(item_);
    return area.intersects(item_.mapRectToScene(*extent)) ||
           area.intersects(At(drawn_, [&] { return item_.mapRectToScene(*extent); }));
  }

  QQuickItem& item_;
  QPointF offset_;
  QPointF drawn_;
  bool moved_ = false;
  Task resting_;
};

Widget::Widget(QQuickItem* parent) : QQuickItem(parent) {}

Widget::~Widget() {
  if (control_) control_->RemovePlacement(this);
}

void Widget::SetControl(Node* control) {
  if (control == control_) return;
  if (control_) control_->RemovePlacement(this);
  // One that loses its control, as the item that a list view pools for a later row does, shows nothing of it.
  if (control_ && !control) setVisible(false);
  control_ = control;
  names_ = {};
  if (control) {
    control->AddPlacement(this);
    FollowActive();
    FollowPose();
  }
  Q_EMIT controlChanged();
}

QRectF Widget::CanvasRect() const { return mapRectToItem(Stage::CanvasOf(*this), boundingRect()); }

QPointF Widget::mapToCanvas(QQuickItem* from, double x, double y) const {
  return from->mapToItem(Stage::CanvasOf(*this), {x, y});
}

void Widget::SetHoverlessText(QQuickItem* text) {
  if (hoverlessText_) hoverlessText_->disconnect(this);
  hoverlessText_ = text;
  if (!text) return;
  // The text takes them again whenever its text changes.
  static const QMetaMethod kRefuse = staticMetaObject.method(staticMetaObject.indexOfSlot("RefuseHover()"));
  const int changed = text->metaObject()->indexOfSignal("textChanged(QString)");
  if (changed >= 0) connect(text, text->metaObject()->method(changed), this, kRefuse);
  RefuseHover();
}

void Widget::RefuseHover() {
  if (!hoverlessText_) return;
  hoverlessText_->setAcceptHoverEvents(false);
  // Such as the edge drawn under an outlined label, whose text is bound to the label's and so is set before
  // this runs.
  if (const QQuickItem* holder = hoverlessText_->parentItem()) {
    for (QQuickItem* beside : holder->childItems()) {
      if (beside->inherits("QQuickText")) beside->setAcceptHoverEvents(false);
    }
  }
}

QJSValue Widget::Names() {
  QJSEngine* engine = qmlEngine(this);
  if (names_.isUndefined() && engine) {
    // Without a control it is empty, not null, so that `ui.name` is never an error in a template.
    names_ = engine->newObject();
    if (control_) CollectNames(*control_, *engine, names_);
  }
  return names_;
}

void Widget::componentComplete() {
  QQuickItem::componentComplete();
  // The texts beside the hoverless one have set their first text by now.
  RefuseHover();
}

// Followed here rather than by a connection to visibleChanged: a connection would give every widget a table
// of its signals' receivers, some hundreds of bytes each, kept with the windows that are closed.
void Widget::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemVisibleHasChanged && value.boolValue && control_) FollowPose();
}

void Widget::FollowActive() { setVisible(control_->IsActiveSelf()); }

void Widget::FollowPose() {
  // A control that is never animated leaves scale and opacity to the template.
  posed_ = posed_ || control_->Scale() != 1 || control_->Opacity() != 1 || !control_->Offset().isNull();
  // Qt redraws the window for a hidden item's change too, so a hidden widget takes its pose when it shows.
  if (!posed_ || !isVisible()) return;
  setScale(control_->Scale());
  setOpacity(control_->Opacity());
  if (!shift_) {
    shift_ = new Shift(*this);
    shift_->appendToItem(this);
  }
  shift_->Set(control_->Offset());
}

QQuickItem* Widget::Instantiate(View& view, std::optional<QSizeF> size) {
  const std::optional<QUrl> url = Templates::Find(view.TemplateName());
  if (!url) {
    Log::Error("no template " + view.TemplateName());
    return nullptr;
  }
  QQmlEngine* engine = qmlEngine(this);
  if (engine) Templates::Made(*engine);
  QQmlComponent component(engine, *url);
  // Made from a template with a fault, the object would take the process down with it.
  if (!component.isReady()) {
    Log::Error("the template " + url->toString().toStdString() +
               " cannot be made: " + component.errorString().trimmed().toStdString());
    return nullptr;
  }
  QVariantMap properties{{"parent", QVariant::fromValue<QQuickItem*>(this)},
                         {"control", QVariant::fromValue<Node*>(&view)}};
  if (size) {
    properties.insert("width", size->width());
    properties.insert("height", size->height());
  }
  auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
  if (!item) {
    qWarning().noquote() << component.errorString();
    return nullptr;
  }
  item->setParent(this);
  return item;
}

}  // namespace game::ui
