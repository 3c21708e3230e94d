#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>

#include <optional>

#include "engine/Node.h"

namespace game::ui {

/// The base of every QML widget and template. While it has a control it is that control's place on the
/// screen: it is shown, scaled, faded and moved as the control says, and offers the names below it as `ui`.
class Widget : public QQuickItem, public Placement {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(game::ui::Node* control READ Control WRITE SetControl RESET ResetControl NOTIFY controlChanged)
  Q_PROPERTY(QJSValue ui READ Names NOTIFY controlChanged)
  // A text item below it that is kept from hover events for good, with the texts beside it, which follow its
  // text. Qt gives every styled text hover events for the pointer over its links, which no text here has; and
  // while any item takes them, Qt walks the whole tree of items with the pointer's position in every frame
  // that changes anything.
  Q_PROPERTY(QQuickItem* hoverlessText READ HoverlessText WRITE SetHoverlessText)

 public:
  explicit Widget(QQuickItem* parent = nullptr);
  ~Widget() override;

  Node* Control() const { return control_; }
  void SetControl(Node* control);
  void ResetControl() { SetControl(nullptr); }

  QQuickItem* HoverlessText() const { return hoverlessText_; }
  void SetHoverlessText(QQuickItem* text);

  QRectF CanvasRect() const override;
  Q_INVOKABLE QPointF mapToCanvas(QQuickItem* from, double x, double y) const;

 Q_SIGNALS:
  void controlChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void componentComplete() override;

  /// Makes the template of `view` as a child item; null, with a logged error, when that fails. Given a size,
  /// it is made at that size, so that its layouts are arranged, and its pictures asked for, at the size it is
  /// shown at rather than first at its implicit size and then again.
  QQuickItem* Instantiate(View& view, std::optional<QSizeF> size = std::nullopt);

 private:
  class Shift;

  QJSValue Names();
  void FollowActive() override;
  void FollowPose() override;
  Q_SLOT void RefuseHover();

  QPointer<Node> control_;
  QPointer<QQuickItem> hoverlessText_;
  QJSValue names_;
  Shift* shift_ = nullptr;
  bool posed_ = false;
};

}  // namespace game::ui
