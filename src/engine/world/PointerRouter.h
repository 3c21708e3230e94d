#pragma once

#include <functional>
#include <optional>

#include "engine/world/Object.h"

namespace game::world {

/// Turns the raw mouse and touch events of a 3D view into a frame's Input, and into the pointer events of the
/// components under them. An event goes to the nearest object that is hit and to every object above it.
class PointerRouter {
 public:
  using Raycaster = std::function<std::vector<Object*>(const Pointer&)>;

  PointerRouter(Object& root, Raycaster raycast) : root_(root), raycast_(std::move(raycast)) {}

  /// While it is off, whatever was under way is forgotten and nothing new is taken.
  void SetEnabled(bool enabled);

  void MouseDown(const Pointer& at);
  void MouseMove(const Pointer& at);
  void MouseUp(const Pointer& at);
  void MouseHover(const Pointer& at);
  void MouseLeave() { Hover(nullptr); }
  void Wheel(float turn);

  void TouchDown(int id, const Pointer& at);
  void TouchMove(int id, const Pointer& at);
  void TouchUp(int id, const Pointer& at);

  /// Ends every press without a click.
  void Cancel();

  /// What has happened since the last call.
  Input TakeInput();

 private:
  Object* NearestAt(const Pointer& at) const;
  Touch* FindTouch(int id);
  void Press(const Pointer& at);
  void Release(const Pointer& at);
  void Hover(const Object* object);
  void Send(std::uint64_t objectId, const std::function<void(Component&)>& event);

  Object& root_;
  Raycaster raycast_;
  Input input_;
  std::optional<Pointer> heldMouse_;
  // By id, because an object may end while the pointer is on it. 0 is none.
  std::uint64_t pressed_ = 0;
  std::uint64_t hovered_ = 0;
  bool enabled_ = true;
};

}  // namespace game::world
