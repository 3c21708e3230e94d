#pragma once

#include <algorithm>
#include <list>
#include <vector>

#include "proto/DBTables.h"

namespace game::server {

/// One player's records of one kind, in the order of their ids. A record stays in place until it is removed.
template <class Record>
class Table {
 public:
  Record& Add(Record record) {
    auto place = records_.end();
    while (place != records_.begin() && std::prev(place)->Id > record.Id) --place;
    return *records_.insert(place, std::move(record));
  }

  void Remove(int id) {
    if (records_.remove_if([id](const Record& record) { return record.Id == id; }) == 0) return;
    if (removed_.size() == kRemovalsKept) removed_.erase(removed_.begin());
    removed_.push_back(id);
  }

  /// Removes the oldest records until at most `count` are left.
  void KeepNewest(std::size_t count) {
    while (records_.size() > count) Remove(records_.front().Id);
  }

  /// The first record whose `field` is `value`, or null.
  Record* FindBy(int Record::*field, int value) { return FindIn(records_, field, value); }
  const Record* FindBy(int Record::*field, int value) const { return FindIn(records_, field, value); }
  Record* Find(int id) { return FindBy(&Record::Id, id); }
  const Record* Find(int id) const { return FindBy(&Record::Id, id); }

  bool empty() const { return records_.empty(); }
  const Record& back() const { return records_.back(); }
  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  /// Writes what turns `known` into this table.
  void WriteChanges(const Table& known, wire::Msg& msg) const {
    auto old = known.begin();
    for (const Record& record : records_) {
      for (; old != known.end() && old->Id < record.Id; ++old) wire::PutDeletion<Record>(msg, old->Id);
      const bool existed = old != known.end() && old->Id == record.Id;
      if (!existed || *old != record) wire::Put(msg, record);
      if (existed) ++old;
    }
    for (; old != known.end(); ++old) wire::PutDeletion<Record>(msg, old->Id);
  }

  /// Writes the latest removals, for a client that lost its connection before it heard of them.
  void WriteRemovals(wire::Msg& msg) const {
    for (const int id : removed_) wire::PutDeletion<Record>(msg, id);
  }

  void Write(wire::Msg& msg) const {
    WriteChanges({}, msg);
    WriteRemovals(msg);
  }

  void Read(const wire::DBTables& tables) {
    for (const Record& record : wire::TableOf<Record>::Records(tables)) Add(record);
    removed_ = wire::TableOf<Record>::Ids(tables);
  }

  bool operator==(const Table&) const = default;

 private:
  static constexpr std::size_t kRemovalsKept = 64;

  template <class Records>
  static auto* FindIn(Records& records, int Record::*field, int value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
  }

  std::list<Record> records_;
  std::vector<int> removed_;
};

}  // namespace game::server
