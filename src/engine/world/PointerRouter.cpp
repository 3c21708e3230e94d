/*
 * Holds the pointer state between events and feeds two outputs: the totals that TakeInput hands
 * over once per call, and the down, click, enter and exit calls that Send makes on components.
 * Mouse and touch share a single pressed object, which Press sets and Release uses up. Objects are
 * kept as ids and resolved only when an event is sent.
 */
#include "engine/world/PointerRouter.h"

#include <utility>

namespace game::world {

void PointerRouter::SetEnabled(bool enabled) {
  // Only the change from on to off goes past this line; repeating a state or switching on leaves
  // everything as it is.
  if (std::exchange(enabled_, enabled) == enabled || enabled) return;
  Cancel();
  Hover(nullptr);
}

void PointerRouter::MouseDown(const Pointer& at) {
  if (!enabled_) return;
  heldMouse_ = at;
  input_.mouseHeld = true;
  Press(at);
}

void PointerRouter::MouseMove(const Pointer& at) {
  if (!heldMouse_) return;
  input_.mouseMovement = input_.mouseMovement + (at.canvas - heldMouse_->canvas);
  heldMouse_ = at;
}

void PointerRouter::MouseHover(const Pointer& at) {
  if (enabled_ && !heldMouse_ && input_.touches.empty()) Hover(NearestAt(at));
}

void PointerRouter::MouseUp(const Pointer& at) {
  // Counts the last stretch of the drag before the hold is dropped, since MouseMove does nothing
  // without a held mouse.
  MouseMove(at);
  heldMouse_.reset();
  Release(at);
}

void PointerRouter::Wheel(float turn) {
  if (enabled_) input_.wheel += turn;
}

void PointerRouter::TouchDown(int id, const Pointer& at) {
  if (!enabled_) return;
  // Ended touches stay listed until TakeInput, so they must not count as fingers still down. With
  // an empty list this is true, and the first finger presses.
  if (std::ranges::all_of(input_.touches, &Touch::ended)) {
    Press(at);
  } else {
    pressed_ = 0;  // a pinch is not a tap
  }
  input_.touches.push_back({id, at});
}

void PointerRouter::TouchMove(int id, const Pointer& at) {
  if (Touch* touch = FindTouch(id)) {
    touch->movement = touch->movement + (at.canvas - touch->at.canvas);
    touch->at = at;
  }
}

void PointerRouter::TouchUp(int id, const Pointer& at) {
  TouchMove(id, at);
  if (Touch* touch = FindTouch(id)) {
    touch->ended = true;
    Release(at);
  }
}

void PointerRouter::Cancel() {
  pressed_ = 0;
  heldMouse_.reset();
  for (Touch& touch : input_.touches) touch.ended = true;
}

Input PointerRouter::TakeInput() {
  // The new Input keeps only the mouse hold and, below, the touches still down, without their
  // movement. Ended touches are reported once: a tap that starts and ends between two calls still
  // appears in the taken Input, marked as ended.
  Input taken = std::exchange(input_, {.mouseHeld = heldMouse_.has_value()});
  for (const Touch& touch : taken.touches) {
    if (!touch.ended) input_.touches.push_back({touch.id, touch.at});
  }
  return taken;
}

Object* PointerRouter::NearestAt(const Pointer& at) const {
  const std::vector<Object*> hits = raycast_(at);
  return hits.empty() ? nullptr : hits.front();
}

Touch* PointerRouter::FindTouch(int id) {
  const auto touch =
      std::ranges::find_if(input_.touches, [id](const Touch& t) { return t.id == id && !t.ended; });
  return touch == input_.touches.end() ? nullptr : &*touch;
}

void PointerRouter::Press(const Pointer& at) {
  const Object* object = NearestAt(at);
  pressed_ = object ? object->Id() : 0;
  Send(pressed_, [&](Component& component) { component.OnPointerDown(at); });
}

void PointerRouter::Release(const Pointer& at) {
  // The click goes to the object that was pressed, wherever the pointer is now. Clearing the id
  // first means that a second release, or one after Cancel, clicks nothing.
  Send(std::exchange(pressed_, 0), [&](Component& component) { component.OnPointerClick(at); });
}

void PointerRouter::Hover(const Object* object) {
  const std::uint64_t id = object ? object->Id() : 0;
  if (id == hovered_) return;
  Send(std::exchange(hovered_, id), &Component::OnPointerExit);
  Send(id, &Component::OnPointerEnter);
}

void PointerRouter::Send(std::uint64_t objectId, const std::function<void(Component&)>& event) {
  // Each object is looked up afresh: a handler may end any of them.
  while (const Object* object = root_.FindById(objectId)) {
    // Read before any handler runs, because the object may be gone afterwards and the event must
    // still climb to its parent.
    const std::uint64_t parentId = object->Parent() ? object->Parent()->Id() : 0;
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
      event(*object->Components()[i]);
      object = root_.FindById(objectId);
    }
    objectId = parentId;
  }
}

}  // namespace game::world
