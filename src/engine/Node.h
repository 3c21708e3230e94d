#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/Color.h"

namespace game::ui {

class View;

/// Where a template shows a node. The QML widgets are the placements. The node tells them itself when it is
/// shown or hidden and when its pose changes, which costs them no connection each.
class Placement {
 public:
  virtual QRectF CanvasRect() const = 0;
  virtual void FollowActive() = 0;
  virtual void FollowPose() = 0;

 protected:
  ~Placement() = default;
};

/// One object of a scene: a control, a group or a view. It holds state and knows nothing of how it looks; a
/// template's widget finds it by name and follows it. A node is a member of its parent, or is owned by a
/// Layer or List.
///
/// Classes that QML sees name their base in full, or the QML tools do not find it.
class Node : public QObject, public Owner {
  Q_OBJECT
  QML_NAMED_ELEMENT(Control)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(bool active READ IsActiveSelf NOTIFY activeChanged)
  Q_PROPERTY(QVariant color READ ColorForQml NOTIFY colorChanged)
  Q_PROPERTY(QPointF offset READ Offset NOTIFY poseChanged)

 public:
  Node(Node* parent, std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Node* Parent() const { return parent_; }
  const std::vector<Node*>& Children() const { return children_; }

  /// The descendant at a path of names such as "box/x", or null.
  Node* Find(std::string_view path) const;

  /// Shows or hides the node with all below it.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }

  /// True when it and all above it are active, in a running scene.
  bool IsActive() const { return active_; }

  /// False while it is inactive or something above it refuses input.
  bool AcceptsInput() const;

  /// What a tap on it does: nothing, unless it is a button.
  virtual void Tap() {}

  /// Overrides the template's colour; none gives it back.
  void SetColor(std::optional<Color> color);
  const std::optional<Color>& GetColor() const { return color_; }

  // What animations change, on top of the template's layout. Canvas units; y points down.
  void SetScale(float scale);
  void SetOpacity(float opacity);
  void SetOffset(QPointF offset);
  void Rise(float distance) { SetOffset(offset_ - QPointF(0, distance)); }
  void Fade(float amount) { SetOpacity(opacity_ - amount); }
  float Scale() const { return scale_; }
  float Opacity() const { return opacity_; }
  QPointF Offset() const { return offset_; }

  /// Where it stands on the canvas; none while no template shows it.
  std::optional<QRectF> Rect() const;

  void AddPlacement(Placement* placement) { placements_.push_back(placement); }
  void RemovePlacement(Placement* placement) { std::erase(placements_, placement); }
  const std::vector<Placement*>& Placements() const { return placements_; }

  /// True for a node with a template of its own: the names below it are not its parent's.
  virtual bool HasOwnNames() const { return true; }

 Q_SIGNALS:
  void activeChanged();
  void colorChanged();
  void poseChanged();

 protected:
  virtual bool BlocksInput() const { return false; }

  /// Makes a node without a parent the top of a running tree.
  void BecomeRoot();

  // For containers: a child joins the running scene only once it is fully constructed, and may leave it
  // before it is destroyed.
  static void Activate(Node& child) { child.Refresh(); }
  void Detach(std::span<Node* const> children);
  /// Takes back, as its last child, one that it detached; it joins the running scene with Activate.
  void Adopt(Node& child);
  void MoveToEnd(Node& child);

 private:
  virtual View* AsView() { return nullptr; }
  /// Also when a placement is added or removed by another one as it is told.
  void TellPlacements(void (Placement::*hook)());
  void PoseChanged();
  void Refresh();
  void Propagate(bool parentActive, std::vector<Weak<View>>& changed);
  QVariant ColorForQml() const;

  Node* parent_;
  std::string name_;
  std::vector<Node*> children_;
  std::vector<Placement*> placements_;
  std::optional<Color> color_;
  QPointF offset_;
  float scale_ = 1;
  float opacity_ = 1;
  bool activeSelf_ = true;
  bool active_ = false;
  bool root_ = false;
};

/// Stores a value and tells whether that changed anything, so that an unchanged screen is not drawn again.
template <class T, class U>
bool Assign(T& field, U&& value) {
  if (field == value) return false;
  field = std::forward<U>(value);
  return true;
}

}  // namespace game::ui
