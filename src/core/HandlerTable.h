#pragma once

#include <map>
#include <string>

#include "base/Action.h"
#include "base/Failure.h"
#include "core/SlotMap.h"

namespace game {

/// Handlers by class key and event. A class has one handler for an event, the one registered last by any of
/// its objects, and the classes are called in the order in which they first registered.
template <class Event, class... Args>
class HandlerTable {
 public:
  using Handler = Action<Args...>;

  void Add(Event event, const Handler& handler) {
    if (handler) byClass_[handler.ClassKey()][event] = handler;
  }

  void RemoveClass(const std::string& classKey) { byClass_.Remove(classKey); }

  /// Calls the event's handlers and tells whether any ran to its end. One that fails, or whose owner is gone,
  /// is removed. One whose owner is not listening stays, and `onSkipped` is given its class key.
  template <class OnSkipped>
  bool Invoke(Event event, OnSkipped onSkipped, Args... args) {
    bool anyRan = false;
    // Handlers register and remove handlers, so each is looked up only when its turn comes.
    for (const std::string& classKey : byClass_.Keys()) {
      const Handler* handler = Find(classKey, event);
      if (!handler) continue;
      if (const Owner* owner = handler->GetOwner(); owner && !owner->IsListening()) {
        onSkipped(classKey);
      } else if (*handler && Guarded([&] { (*handler)(args...); })) {
        anyRan = true;
      } else if (auto* handlers = byClass_.Find(classKey)) {
        handlers->erase(event);
      }
    }
    return anyRan;
  }

 private:
  const Handler* Find(const std::string& classKey, Event event) const {
    const auto* handlers = byClass_.Find(classKey);
    if (!handlers) return nullptr;
    const auto entry = handlers->find(event);
    return entry == handlers->end() ? nullptr : &entry->second;
  }

  SlotMap<std::string, std::map<Event, Handler>> byClass_;
};

}  // namespace game
