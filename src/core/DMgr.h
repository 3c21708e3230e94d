#pragma once

#include <memory>

#include "base/Action.h"
#include "base/Ref.h"
#include "core/SlotMap.h"
#include "proto/Msg.h"

namespace game {

template <class Event, class... Args>
class HandlerTable;

/// The data events of one table's cache.
class DataEvents {
 public:
  DataEvents();
  ~DataEvents();

  /// Registers `handler` for the rest of the run, in place of its class's earlier one for that event. It is
  /// skipped while its owner is not listening. Throws a Failure for a handler without an owner.
  void AddListener(DCmd cmd, const Action<>& handler);

  void EventInvoke(DCmd cmd);

 private:
  std::unique_ptr<HandlerTable<DCmd>> Events;
};

/// The cache of one table. A newer record replaces the object under its id, so whoever holds the older one
/// keeps the older values. Main thread only.
template <class T>
struct DMgr : DataEvents {
  SlotMap<int, Ref<T>> Data;
};

}  // namespace game
