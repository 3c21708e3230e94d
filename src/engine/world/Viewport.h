#pragma once

#include <QPointF>

#include <memory>

#include "engine/Node.h"
#include "engine/world/PointerRouter.h"
#include "engine/world/Projection.h"

class QAbstractItemModel;

namespace game::world {

class DrawList;

/// The control that shows a 3D scene. It owns the scene's objects, and is drawn again only when something
/// within its sight has changed, or its view has moved farther than the margin that the scene is drawn with.
/// The camera never turns, so a view that only moves shows the same picture moved; once the view has been
/// panned, the picture takes that margin beyond the view on each side, and what lies in it is drawn as what
/// lies in the view.
class Viewport : public game::ui::Node {
  Q_OBJECT
  Q_MOC_INCLUDE(<QAbstractItemModel>)
  QML_NAMED_ELEMENT(ViewportControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(QAbstractItemModel* models READ Models CONSTANT)
  Q_PROPERTY(QPointF centre READ CentreForQml NOTIFY drawnViewChanged)
  Q_PROPERTY(float magnification READ Magnification NOTIFY drawnViewChanged)
  /// In screen units on each side of the view.
  Q_PROPERTY(QPointF margin READ MarginForQml NOTIFY drawnViewChanged)
  /// How far the picture is moved, in screen units, to show the view.
  Q_PROPERTY(QPointF shift READ ShiftForQml NOTIFY viewChanged)
  /// Whether the scene has been drawn anew in each of the last few frames, as it is while something in sight
  /// moves, and is likely to be in the next.
  Q_PROPERTY(bool moving READ Moving NOTIFY movingChanged)
  Q_PROPERTY(float pitch READ Pitch CONSTANT)
  Q_PROPERTY(float yaw READ Yaw CONSTANT)

 public:
  Viewport(Node* parent, std::string name);
  ~Viewport() override;

  Object& Root() { return root_; }
  PointerRouter& Pointers() { return pointers_; }

  /// In canvas units.
  const View& GetView() const { return view_; }
  void Look(Vec2 centre, float scale) { SetView({centre, scale, view_.size}); }
  void Resize(Vec2 size) { SetView({view_.centre, view_.scale, size}); }

  /// Every pickable object under the pointer, the nearest first.
  std::vector<Object*> RaycastAll(const Pointer& at);

  /// Hands what has changed to the renderer. Call it at the end of each frame.
  void Present();
  /// Whether the scene has been handed to the renderer at least once.
  bool HasPresented() const { return presented_; }

  /// The view that the scene is drawn for, which moves to the view only once the view is out of its margin.
  const View& DrawnView() const { return drawn_; }
  /// In screen units on each side of the drawn view.
  Vec2 Margin() const;
  bool Moving() const { return framesDrawn_ >= kMovingFrames; }

  /// Names the object that something flat, drawn over the scene at a point of the canvas, stands for.
  std::function<Object*(Vec2)> flatRaycaster;

 Q_SIGNALS:
  void viewChanged();
  void drawnViewChanged();
  void movingChanged();

 private:
  void SetView(const View& view);
  QAbstractItemModel* Models() const;
  Vec2 Shift() const;
  QPointF CentreForQml() const { return {drawn_.centre.x, drawn_.centre.y}; }
  float Magnification() const { return drawn_.scale; }
  QPointF MarginForQml() const { return {Margin().x, Margin().y}; }
  QPointF ShiftForQml() const { return {Shift().x, Shift().y}; }
  static float Pitch() { return kCameraPitch; }
  static float Yaw() { return kCameraYaw; }

  View view_;
  View drawn_;
  /// A pan out of the margin draws the scene anew in one frame, a zoom or a moving part in frame after frame.
  static constexpr int kMovingFrames = 3;

  bool panned_ = false;
  bool stale_ = true;
  bool presented_ = false;
  /// The frames in a row, up to the last, that drew the scene anew.
  int framesDrawn_ = 0;
  std::unique_ptr<DrawList> drawList_;
  Object root_;
  PointerRouter pointers_;
};

}  // namespace game::world
