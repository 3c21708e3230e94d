#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Ref.h"

// What the generated structs are made of.
//
// Each message of the schema is an aggregate with PascalCase members in field-number order. Its last member,
// UnknownFields, keeps what a newer peer sent beyond the schema. For each there are
//   Encode(message)   the protobuf bytes; throws a Failure for a text that is not UTF-8
//   ToJson(message)   the text form
//   Decode<T>(bytes), FromJson<T>(text)   which throw a Failure for what does not parse
// and ==, which compares floating-point fields bit by bit.
namespace game::wire {

template <class Message>
Message Decode(std::string_view bytes) {
  Message message;
  Decode(bytes, message);
  return message;
}

template <class Message>
Message FromJson(std::string_view json) {
  Message message;
  FromJson(json, message);
  return message;
}

/// One table's records in a container. They travel in the order in which they are added; of records sent
/// under one key, the receiver keeps the last in the place of the first.
template <class Record>
class RecordMap {
 public:
  /// Adds a record under its own Id.
  Record& Add(Record record) {
    const std::int32_t key = record.Id;
    return Add(key, std::move(record));
  }

  Record& Add(std::int32_t key, Record record) {
    keys_.push_back(key);
    return records_.emplace_back(std::move(record));
  }

  /// The record under `key`, or null.
  const Record* Find(std::int32_t key) const {
    for (std::size_t i = keys_.size(); i-- > 0;) {
      if (keys_[i] == key) return &records_[i];
    }
    return nullptr;
  }

  const std::vector<std::int32_t>& Keys() const { return keys_; }

  void reserve(std::size_t count) {
    keys_.reserve(count);
    records_.reserve(count);
  }
  bool empty() const { return records_.empty(); }
  std::size_t size() const { return records_.size(); }
  const Record& at(std::size_t position) const { return records_.at(position); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }
  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }

  bool operator==(const RecordMap&) const = default;

 private:
  std::vector<std::int32_t> keys_;
  std::vector<Record> records_;
};

/// An optional message on the heap, which can be copied and destroyed where T is only declared. Throws a
/// Failure when it is used while empty.
template <class T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(const Boxed& other) : value_(other ? Clone(*other) : nullptr) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(Boxed other) noexcept {
    value_.swap(other.value_);
    return *this;
  }
  ~Boxed() = default;

  /// Replaces the content by a new, empty message.
  T& emplace() {
    value_.reset(new T());
    return *value_;
  }
  void reset() { value_.reset(); }

  explicit operator bool() const { return value_ != nullptr; }
  T& operator*() { return *Checked(); }
  const T& operator*() const { return *Checked(); }
  T* operator->() { return Checked(); }
  const T* operator->() const { return Checked(); }

  bool operator==(const Boxed& other) const { return *this && other ? **this == *other : !*this && !other; }

 private:
  struct Deleter {
    void operator()(T* value) const noexcept { Destroy(value); }
  };

  T* Checked() const {
    if (!value_) FailOnNull(typeid(T*));
    return value_.get();
  }

  std::unique_ptr<T, Deleter> value_;
};

/// Where a record type's table is: its first command `kBase`, its place `kOrder` among the tables as they are
/// applied, and its `Ids` and `Records` in a container. See proto/TableOf.wire.h.
template <class Record>
struct TableOf;

/// `AllTables` is one of these, with the record types in the order in which their tables are applied.
template <class... Records>
struct TableList {
  static constexpr std::size_t kCount = sizeof...(Records);

  /// Calls `visit.template operator()<Record>()` for each.
  template <class Visitor>
  static void ForEach(Visitor&& visit) {
    (visit.template operator()<Records>(), ...);
  }
};

}  // namespace game::wire
