#include "engine/quick/Widget.h"

#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>

#include "base/Log.h"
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

}  // namespace

/// Moves an item without touching the x and y that its layout gave it.
class Widget::Shift : public QQuickTransform {
 public:
  using QQuickTransform::QQuickTransform;

  void Set(QPointF offset) {
    if (Assign(offset_, offset)) update();
  }
  void applyTo(QMatrix4x4* matrix) const override { matrix->translate(QVector3D(offset_)); }

 private:
  QPointF offset_;
};

Widget::Widget(QQuickItem* parent) : QQuickItem(parent) {
  connect(this, &QQuickItem::visibleChanged, this, [this] {
    if (control_ && isVisible()) FollowPose();
  });
}

Widget::~Widget() {
  if (control_) control_->RemovePlacement(this);
}

void Widget::SetControl(Node* control) {
  if (control == control_) return;
  if (control_) {
    control_->RemovePlacement(this);
    control_->disconnect(this);
  }
  control_ = control;
  names_ = {};
  if (control) {
    control->AddPlacement(this);
    connect(control, &Node::activeChanged, this, [this] { setVisible(control_->IsActiveSelf()); });
    connect(control, &Node::poseChanged, this, &Widget::FollowPose);
    setVisible(control->IsActiveSelf());
    FollowPose();
  }
  Q_EMIT controlChanged();
}

QRectF Widget::CanvasRect() const { return mapRectToItem(Stage::CanvasOf(*this), boundingRect()); }

QPointF Widget::mapToCanvas(QQuickItem* from, double x, double y) const {
  return from->mapToItem(Stage::CanvasOf(*this), {x, y});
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

void Widget::FollowPose() {
  // A control that is never animated leaves scale and opacity to the template.
  posed_ = posed_ || control_->Scale() != 1 || control_->Opacity() != 1 || !control_->Offset().isNull();
  // Qt redraws the window for a hidden item's change too, so a hidden widget takes its pose when it shows.
  if (!posed_ || !isVisible()) return;
  setScale(control_->Scale());
  setOpacity(control_->Opacity());
  if (!shift_) {
    shift_ = new Shift(this);
    shift_->appendToItem(this);
  }
  shift_->Set(control_->Offset());
}

QQuickItem* Widget::Instantiate(View& view) {
  const std::optional<QUrl> url = Templates::Find(view.TemplateName());
  if (!url) {
    Log::Error("no template " + view.TemplateName());
    return nullptr;
  }
  QQmlComponent component(qmlEngine(this), *url);
  const QVariantMap properties{{"parent", QVariant::fromValue<QQuickItem*>(this)},
                               {"control", QVariant::fromValue<Node*>(&view)}};
  auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
  if (!item) {
    qWarning().noquote() << component.errorString();
    return nullptr;
  }
  item->setParent(this);
  return item;
}

}  // namespace game::ui
