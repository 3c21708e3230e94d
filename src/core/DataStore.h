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
      const auto idOf = [](const auto& record) { return record.Id; };
      cache.Data.Refill(records, idOf, &Renew<T>);
    } else {
      for (const auto& record : records) Renew<T>(cache.Data[record.Id], record);
    }
    if (is(LoadOnce)) cache.EventInvoke(DCmd::DataLoadOnce);
    if (is(Add)) cache.EventInvoke(DCmd::DataAdd);
    if (is(Modify)) cache.EventInvoke(DCmd::DataModify);

    for (const int id : deletedIds) cache.Data.Remove(id);
    if (!deletedIds.empty()) cache.EventInvoke(DCmd::DataDel);

    const bool changed = !records.empty() || !deletedIds.empty();
    if (changed || is(LoadAll) || is(Load) || is(LoadOnce)) cache.EventInvoke(DCmd::DataLoad);
  }

  /// Gives the cache's `record` the received fields. Whoever holds the older record keeps it as it was, so
  /// it is replaced by a new object; one that only the cache holds is renewed in place, as none can tell.
  template <class T>
  static void Renew(Ref<T>& record, const typename T::Fields& fields) {
    if (record && record.Shared().use_count() == 1) {
      *record = T();
      static_cast<typename T::Fields&>(*record) = fields;
    } else {
      record = T::New(fields);
    }
  }

  static inline std::array<Applier, wire::AllTables::kCount> appliers_{};
};

}  // namespace game
