#pragma once

#include <functional>
#include <vector>

#include "core/DMgr.h"
#include "core/Requests.h"
#include "proto/DBTables.h"
#include "proto/TableCmd.h"

namespace game {

/// The common base of the record classes.
struct BaseEntity {};

/// What every record class has: its wire fields, its table's cache, and the table's standard requests.
///
///     struct Building : Table<Building, wire::Building> { /* rules and requests of its own */ };
template <class T, class WireFields>
struct Table : WireFields, BaseEntity {
  using Fields = WireFields;

  static inline game::DMgr<T> DMgr;

  static SlotMap<int, Ref<T>>& Data() { return DMgr.Data; }

  /// A record that is not in the cache. Members that are not on the wire start afresh.
  static Ref<T> New(const Fields& fields = {}) {
    auto record = std::make_shared<T>();
    static_cast<Fields&>(*record) = fields;
    return record;
  }

  /// The cached record, or null.
  static Ref<T> Get(int id) {
    const Ref<T>* record = Data().Find(id);
    return record ? *record : nullptr;
  }

  /// The cached records in the cache's order; later changes to the cache leave the list as it is.
  static std::vector<Ref<T>> GetAll() {
    return Where([](const T&) { return true; });
  }

  /// The cached records for which `matches(const T&)` holds, in the cache's order.
  template <class Predicate>
  static std::vector<Ref<T>> Where(Predicate matches) {
    std::vector<Ref<T>> records;
    for (const Ref<T>& record : Data()) {
      if (std::invoke(matches, *record)) records.push_back(record);
    }
    return records;
  }

  /// The first of them, or null.
  template <class Predicate>
  static Ref<T> Find(Predicate matches) {
    for (const Ref<T>& record : Data()) {
      if (std::invoke(matches, *record)) return record;
    }
    return nullptr;
  }

  /// This table's records in the message, in its order.
  static std::vector<Ref<T>> GetListByMsg(const Msg& msg) {
    std::vector<Ref<T>> records;
    if (!msg.DBTables) return records;
    for (const Fields& fields : wire::TableOf<Fields>::Records(*msg.DBTables))
      records.push_back(Adopt(fields));
    return records;
  }

  /// The first of them, or null.
  static Ref<T> GetByMsg(const Msg& msg) {
    if (!msg.DBTables) return nullptr;
    const auto& records = wire::TableOf<Fields>::Records(*msg.DBTables);
    return records.empty() ? nullptr : Adopt(records.at(0));
  }

  static constexpr Cmd Command(wire::TableOp op) { return wire::TableCmd<Fields>(op); }

  static void SendLoadAll(const Action<>& act = {}) {
    Requests::SendMsg2(Command(wire::TableOp::LoadAll), act);
  }
  static void SendLoadAll(const ReplyHandler& act) {
    Requests::SendMsg(Command(wire::TableOp::LoadAll), Msg(), act);
  }

  static void SendLoad(std::vector<int> ids, const Action<>& act = {}) {
    Requests::SendMsg2(Command(wire::TableOp::Load), {.Nums = std::move(ids)}, act);
  }
  static void SendLoad(std::vector<int> ids, const ReplyHandler& act) {
    Requests::SendMsg(Command(wire::TableOp::Load), {.Nums = std::move(ids)}, act);
  }

  /// Asks for the table's records of the once-a-run kind.
  static void SendLoadOnce(const Action<>& act = {}) {
    Requests::SendMsg2(Command(wire::TableOp::LoadOnce), act);
  }
  static void SendLoadOnce(const ReplyHandler& act) {
    Requests::SendMsg(Command(wire::TableOp::LoadOnce), Msg(), act);
  }

  /// Sends this record whole, under its Id, as the table's change.
  void SendModify(const Action<>& act = {}) const {
    Requests::SendMsg2(Command(wire::TableOp::Modify), WithThis(), act);
  }
  void SendModify(const ReplyHandler& act) const {
    Requests::SendMsg(Command(wire::TableOp::Modify), WithThis(), act);
  }

  void SendDel(const Action<>& act = {}) const {
    Requests::SendMsg2(Command(wire::TableOp::Del), this->Id, act);
  }
  void SendDel(const ReplyHandler& act) const {
    Requests::SendMsg(Command(wire::TableOp::Del), this->Id, act);
  }

  /// The record's text form; `wire::FromJson` reads it back.
  std::string ToString() const { return ToJson(*this); }

 private:
  Msg WithThis() const {
    Msg msg;
    wire::Put<Fields>(msg, *this);
    return msg;
  }

  /// A message's record is the very object in the cache for as long as the cache holds it unchanged.
  static Ref<T> Adopt(const Fields& fields) {
    Ref<T> cached = Get(fields.Id);
    return cached && *cached == fields ? cached : New(fields);
  }
};

}  // namespace game
