#pragma once

#include <absl/container/flat_hash_map.h>

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace game {

/// A map that is walked in the order in which its keys were added. A removed key frees its place, and the
/// next new key takes the place freed last. Iterating gives the values.
template <class Key, class Value>
class SlotMap {
 public:
  class Iterator;

  /// The value under `key`; a new key starts with a default value.
  Value& operator[](const Key& key) {
    const auto [entry, isNew] = placeOfKey_.try_emplace(key);
    if (isNew) entry->second = Occupy(key);
    return slots_[entry->second]->value;
  }

  const Value* Find(const Key& key) const {
    const auto entry = placeOfKey_.find(key);
    return entry == placeOfKey_.end() ? nullptr : &slots_[entry->second]->value;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  bool Contains(const Key& key) const { return placeOfKey_.contains(key); }

  void Remove(const Key& key) {
    const auto entry = placeOfKey_.find(key);
    if (entry == placeOfKey_.end()) return;
    const std::size_t place = entry->second;
    placeOfKey_.erase(entry);
    freePlaces_.push_back(place);
    slots_[place].reset();
  }

  /// Makes room for `count` keys in all, so that adding them moves nothing.
  void Reserve(std::size_t count) {
    slots_.reserve(count);
    placeOfKey_.reserve(count);
  }

  void Clear() {
    slots_.clear();
    placeOfKey_.clear();
    freePlaces_.clear();
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(size());
    for (const auto& slot : slots_) {
      if (slot) keys.push_back(slot->key);
    }
    return keys;
  }

  std::size_t size() const { return placeOfKey_.size(); }
  bool empty() const { return placeOfKey_.empty(); }
  Iterator begin() const { return Iterator(this); }
  std::default_sentinel_t end() const { return {}; }

  /// Goes by position, so a change to the map during a walk cannot leave it dangling.
  class Iterator {
   public:
    using value_type = Value;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(const SlotMap* map) : map_(map) { SkipFreePlaces(); }

    const Value& operator*() const { return map_->slots_.at(place_).value().value; }
    Iterator& operator++() {
      ++place_;
      SkipFreePlaces();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return place_ >= map_->slots_.size(); }

   private:
    void SkipFreePlaces() {
      while (place_ < map_->slots_.size() && !map_->slots_[place_]) ++place_;
    }

    const SlotMap* map_;
    std::size_t place_ = 0;
  };

 private:
  struct Slot {
    Key key;
    Value value;
  };

  std::size_t Occupy(const Key& key) {
    std::size_t place = slots_.size();
    if (freePlaces_.empty()) {
      slots_.emplace_back();
    } else {
      place = freePlaces_.back();
      freePlaces_.pop_back();
    }
    slots_[place] = Slot{key, {}};
    return place;
  }

  std::vector<std::optional<Slot>> slots_;
  // Open addressing: a big table is filled and emptied without a node to allocate or free for each key.
  absl::flat_hash_map<Key, std::size_t> placeOfKey_;
  std::vector<std::size_t> freePlaces_;
};

}  // namespace game
