#pragma once

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/repeated_field.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>

#include "base/Failure.h"
#include "proto/Fields.h"

// The hand-written half of the generated codec, and private to it. A struct is packed into its mirror, the
// class that protoc made of the same message, and unpacked from it; libprotobuf does the rest.
namespace game::wire {

/// The schema's serialised FileDescriptorSet.
extern const std::string_view kSchemaDescriptors;

/// Notes whether every text that passed through it was UTF-8. libprotobuf would write one that is not, and
/// the peer would then refuse the whole message.
class TextCheck {
 public:
  const std::string& Check(const std::string& text);
  bool AllValid() const { return allValid_; }

 private:
  bool allValid_ = true;
};

std::string UnknownFieldsOf(const google::protobuf::Message& message);
void SetUnknownFields(google::protobuf::Message& message, const std::string& bytes);
void ParseOrThrow(std::string_view bytes, google::protobuf::Message& message);
std::string BytesToJson(const std::string& bytes, const char* typeName);
std::string JsonToBytes(std::string_view json, const char* typeName);
std::string NameOrNumber(const google::protobuf::EnumDescriptor& type, int value);

/// The positions of the entries that make up a map: the last of each key, in the place of its first.
std::vector<int> SurvivingEntries(std::span<const std::int32_t> keys);

template <class Number>
void PackList(const std::vector<Number>& from, google::protobuf::RepeatedField<Number>& to, TextCheck&) {
  to.Add(from.begin(), from.end());
}

inline void PackList(const std::vector<std::string>& from,
                     google::protobuf::RepeatedPtrField<std::string>& to, TextCheck& texts) {
  for (const std::string& text : from) *to.Add() = texts.Check(text);
}

template <class Struct, class Mirror>
void PackList(const std::vector<Struct>& from, google::protobuf::RepeatedPtrField<Mirror>& to,
              TextCheck& texts) {
  for (const Struct& item : from) Pack(item, *to.Add(), texts);
}

template <class Record, class Entry>
void PackList(const RecordMap<Record>& from, google::protobuf::RepeatedPtrField<Entry>& to,
              TextCheck& texts) {
  for (std::size_t i = 0; i < from.size(); ++i) {
    Entry& entry = *to.Add();
    entry.set_key(from.Keys()[i]);
    Pack(from.at(i), *entry.mutable_value(), texts);
  }
}

template <class List, class Item>
void UnpackList(const List& from, std::vector<Item>& to) {
  if constexpr (std::is_same_v<typename List::value_type, Item>) {
    to.assign(from.begin(), from.end());
  } else {
    for (const auto& item : from) Unpack(item, to.emplace_back());
  }
}

template <class Entries, class Record>
void UnpackList(const Entries& from, RecordMap<Record>& to) {
  std::vector<std::int32_t> keys;
  for (const auto& entry : from) keys.push_back(entry.key());
  const std::vector<int> positions = SurvivingEntries(keys);
  to.reserve(positions.size());
  for (const int position : positions) Unpack(from[position].value(), to.Add(keys[position], {}));
}

template <class Mirror, class Struct>
std::string PackToBytes(const Struct& message, TextCheck& texts) {
  google::protobuf::Arena arena;
  Mirror& mirror = *google::protobuf::Arena::CreateMessage<Mirror>(&arena);
  Pack(message, mirror, texts);
  // What is wrong with a text is the caller's to report.
  const google::protobuf::LogSilencer quiet;
  return mirror.SerializeAsString();
}

template <class Mirror, class Struct>
std::string EncodeAs(const Struct& message) {
  TextCheck texts;
  std::string bytes = PackToBytes<Mirror>(message, texts);
  if (!texts.AllValid()) throw Failure("a text is not valid UTF-8");
  return bytes;
}

template <class Mirror, class Struct>
std::string ToJsonAs(const Struct& message, const char* typeName) {
  // A message that cannot be encoded still has a text form, for the line that reports it.
  TextCheck ignored;
  return BytesToJson(PackToBytes<Mirror>(message, ignored), typeName);
}

template <class Mirror, class Struct>
void DecodeAs(std::string_view bytes, Struct& message) {
  google::protobuf::Arena arena;
  Mirror& mirror = *google::protobuf::Arena::CreateMessage<Mirror>(&arena);
  ParseOrThrow(bytes, mirror);
  message = {};
  Unpack(mirror, message);
}

template <class T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  } else {
    return a == b;
  }
}

template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const T& x, const T& y) { return Same(x, y); });
}

}  // namespace game::wire
