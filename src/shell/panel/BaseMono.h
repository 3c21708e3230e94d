#pragma once

#include "engine/Controls.h"

namespace game {

/// The base of the game's views: windows, pages, rows, bars and widgets.
class BaseMono : public ui::View {
 public:
  using View::View;

  /// Called once per frame, it answers true every `UpdateTime` seconds. An object has one such timer.
  bool CheckUpdateTime(float UpdateTime);

  /// Runs `act` after a delay, unless this view is inactive now or is deactivated meanwhile.
  void VornWait(float seconds, Action<> act) { AfterWhileActive(seconds, std::move(act)); }

  /// Switches a button off against repeated taps. It comes back even if its window closes meanwhile.
  static void _按钮禁用_秒(ui::Button* btn, float seconds = 2);

  /// Adds a click handler to the button at `path` below this view, if there is one.
  void FindAddListener(std::string_view path, Action<> action);

  /// The direct children of `tf` that are a T, in order.
  template <class T>
  static std::vector<T*> GetComponentsInChild1(const ui::Node& tf) {
    std::vector<T*> found;
    for (ui::Node* child : tf.Children()) {
      if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
    }
    return found;
  }

  /// The first of them, or null.
  template <class T>
  static T* GetComponentInChild1(const ui::Node& tf) {
    const std::vector<T*> found = GetComponentsInChild1<T>(tf);
    return found.empty() ? nullptr : found.front();
  }

 private:
  float _UpdateTime = 0;
};

}  // namespace game
