#pragma once

#include <QPointF>

#include <memory>

#include "engine/Node.h"
#include "engine/world/PointerRouter.h"
#include "engine/world/Projection.h"

class QAbstractItemModel;

namespace game::world {

class DrawList;

/// The control that shows a 3D scene. It owns the scene's objects, and is drawn again only when its view or
/// something within that view has changed.
class Viewport : public game::ui::Node {
  Q_OBJECT
  Q_MOC_INCLUDE(<QAbstractItemModel>)
  QML_NAMED_ELEMENT(ViewportControl)
  QML_UNCREATABLE("Views own their controls")
  Q_PROPERTY(QAbstractItemModel* models READ Models CONSTANT)
  Q_PROPERTY(QPointF centre READ CentreForQml NOTIFY viewChanged)
  Q_PROPERTY(float magnification READ Magnification NOTIFY viewChanged)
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

  /// Names the object that something flat, drawn over the scene at a point of the canvas, stands for.
  std::function<Object*(Vec2)> flatRaycaster;

 Q_SIGNALS:
  void viewChanged();

 private:
  void SetView(const View& view);
  QAbstractItemModel* Models() const;
  QPointF CentreForQml() const { return {view_.centre.x, view_.centre.y}; }
  float Magnification() const { return view_.scale; }
  static float Pitch() { return kCameraPitch; }
  static float Yaw() { return kCameraYaw; }

  View view_;
  bool stale_ = true;
  std::unique_ptr<DrawList> drawList_;
  Object root_;
  PointerRouter pointers_;
};

}  // namespace game::world
