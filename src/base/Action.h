#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "base/Owner.h"

namespace game {

/// Stands where an Action takes its owner, for a callback that refers to nothing that could die.
inline constexpr struct NoOwner {
} kStatic;

/// A callback that names its owner and does nothing once that owner is destroyed.
///
///     button.OnClick({this, &OfferPanel::Accept});
///     button.OnClick({this, [this, id] { Accept(id); }});
///     GM::ShowMsgBox(text, {kStatic, &UIPanel::ClosePanel});
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <std::invocable<Args...> Function>
  Action(NoOwner, Function function) : function_(std::move(function)) {}

  template <std::invocable<Args...> Function>
  Action(const Owner* owner, Function function)
      : function_(std::move(function)), owner_(owner), owned_(true) {}

  template <std::derived_from<Owner> T, std::invocable<T*, Args...> Method>
  requires std::is_member_function_pointer_v<Method> Action(T* owner, Method method)
      : Action(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

  /// True when there is something to call and its owner, if it has one, is alive.
  explicit operator bool() const { return function_ && (!owned_ || owner_); }

  void operator()(Args... args) const {
    if (!*this) return;
    // A copy runs, because a callback may replace or destroy the Action that holds it.
    const auto function = function_;
    function(std::forward<Args>(args)...);
  }

  /// Null for a static callback, and once the owner is destroyed.
  const Owner* GetOwner() const { return owner_.Get(); }

  /// The key that a handler is registered under: its owner's class name, or "Static".
  std::string ClassKey() const { return owner_ ? owner_->ClassName() : "Static"; }

 private:
  std::function<void(Args...)> function_;
  Weak<const Owner> owner_;
  bool owned_ = false;
};

}  // namespace game
