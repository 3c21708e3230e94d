#pragma once

#include "engine/FrameClock.h"
#include "engine/Node.h"

namespace game::ui {

/// A node with behaviour: a scene, window, page, row or widget. Its controls are its members, and its
/// template is the QML file named after its class. A failure in a hook is logged and goes no further. The
/// destructor is the destruction hook.
class View : public Node {
 public:
  using Node::Node;

  virtual std::string TemplateName() const { return ClassName(); }

 protected:
  /// Once, when it first becomes active: the place to wire the buttons.
  virtual void Awake() {}

  /// Each time it becomes active, or stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  /// Once, in the first frame in which it is active.
  virtual void Start() {}

  /// In every frame in which it is active. An override must not call this one.
  virtual void Update(float seconds);

  /// Runs `work` after a delay, unless this view is inactive now or is deactivated meanwhile.
  void AfterWhileActive(float seconds, Action<> work);

 private:
  friend class Node;

  View* AsView() final { return this; }
  void WakeIfActive();
  void FollowActivation();
  void RunFrame(float seconds);

  Task frames_;
  int activations_ = 0;
  bool awake_ = false;
  bool enabled_ = false;
  bool started_ = false;
};

}  // namespace game::ui
