#pragma once

#include <array>

#include "core/DMgr.h"
#include "proto/DBTables.h"

namespace game {

/// The table container, with the step that applies a received one to the caches.
class DBTables : public wire::DBTables {
 public:
  /// Makes the cache of record class T the one that takes its table's records.
  template <class T>
  static void Enrol() {
    appliers_[wire::TableOf<typename T::Fields>::kOrder] = &Apply<T>;
  }

  /// Applies the message's tables one after another, each with its data events.
  static void OnReceive(const Msg& msg) {
    if (!msg.DBTables) return;
    for (const Applier apply : appliers_) {
      if (apply) apply(msg.Cmd, *msg.DBTables);
    }
  }

 private:
  using Applier = void (*)(Cmd, const wire::DBTables&);

  template <class T>
  static void Apply(Cmd cmd, const wire::DBTables& tables) {
    using enum wire::TableOp;
    using Table = wire::TableOf<typename T::Fields>;
    const auto is = [cmd](wire::TableOp op) { return cmd == T::Command(op); };
    const auto& records = Table::Records(tables);
    const auto& deletedIds = Table::Ids(tables);
    DMgr<T>& cache = T::DMgr;

    if (is(LoadAll)) {
      cache.Data.Clear();
      cache.Data.Reserve(static_cast<std::size_t>(records.size()));
    }
    for (const auto& record : records) cache.Data[record.Id] = T::New(record);
    if (is(LoadOnce)) cache.EventInvoke(DCmd::DataLoadOnce);
    if (is(Add)) cache.EventInvoke(DCmd::DataAdd);
    if (is(Modify)) cache.EventInvoke(DCmd::DataModify);

    for (const int id : deletedIds) cache.Data.Remove(id);
    if (!deletedIds.empty()) cache.EventInvoke(DCmd::DataDel);

    const bool changed = !records.empty() || !deletedIds.empty();
    if (changed || is(LoadAll) || is(Load) || is(LoadOnce)) cache.EventInvoke(DCmd::DataLoad);
  }

  static inline std::array<Applier, wire::AllTables::kCount> appliers_{};
};

}  // namespace game
