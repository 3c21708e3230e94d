#pragma once

#include <absl/container/flat_hash_map.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
    const Place place = entry->second;
    placeOfKey_.erase(entry);
    freePlaces_.push_back(place);
    slots_[place].reset();
  }

  /// As Clear() and then `fill(map[keyOf(entry)], entry)` for each entry in turn, but a key that was there
  /// before is given its old value to fill, and the table of keys is kept: the keys that it already had are
  /// found again where they were, and nothing is allocated for them.
  template <class Entries, class KeyOf, class Fill>
  void Refill(const Entries& entries, KeyOf keyOf, Fill fill) {
    auto entry = std::begin(entries);
    const auto last = std::end(entries);
    freePlaces_.clear();
    // Entries of a table that comes again mostly come in the order that it had. As long as each comes to the
    // place that its key has, it is filled where it is, and the table of keys is not looked into.
    Place kept = 0;
    try {
      for (; entry != last && kept < slots_.size(); ++entry, ++kept) {
        std::optional<Slot>& slot = slots_[kept];
        if (!slot || slot->key != keyOf(*entry)) break;
        fill(slot->value, *entry);
      }
    } catch (...) {
      KeepOnly(kept);
      throw;
    }
    if (entry == last && kept == slots_.size()) return;

    // The places from the first that changes on; an old place p is before[p - kept].
    std::vector<std::optional<Slot>>& before = spare_;
    if (kept == 0) {
      before.swap(slots_);
      slots_.clear();
    } else {
      before.assign(std::make_move_iterator(slots_.begin() + kept), std::make_move_iterator(slots_.end()));
      slots_.resize(kept);
    }
    slots_.reserve(std::size(entries));
    // The keys' places in a big table are far apart in memory: each is fetched some entries ahead.
    constexpr std::ptrdiff_t kAhead = 48;
    auto ahead = entry;
    std::advance(ahead, std::min<std::ptrdiff_t>(kAhead, std::distance(entry, last)));
    try {
      for (; entry != last; ++entry) {
        if (ahead != last) Prefetch(keyOf(*ahead++));
        const Key key = keyOf(*entry);
        const auto [place, isNew] = placeOfKey_.try_emplace(key, static_cast<Place>(slots_.size()));
        if (!isNew && place->second < slots_.size() && slots_[place->second]->key == key) {
          // Under the same key again, or one of the places kept: in the place of the first.
          fill(slots_[place->second]->value, *entry);
          continue;
        }
        Value value{};
        if (!isNew) {
          std::optional<Slot>& old = before[place->second - kept];
          value = std::move(old->value);
          old.reset();
          place->second = static_cast<Place>(slots_.size());
        }
        fill(value, *entry);
        slots_.push_back(Slot{key, std::move(value)});
      }
    } catch (...) {
      KeepOnly(static_cast<Place>(slots_.size()));
      throw;
    }
    for (const auto& slot : before) {
      if (slot) placeOfKey_.erase(slot->key);
    }
    before.clear();
  }

  void Clear() {
    slots_.clear();
    spare_ = {};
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
  // A place in the slots; a table of four thousand million records would not fit in memory anyway.
  using Place = std::uint32_t;

  struct Slot {
    Key key;
    Value value;
  };

  /// Fetches the key's place in the table of keys into the cache. With assertions off, g++ finds that the
  /// table's own prefetch has no effect and drops a call of it that it has not inlined; inlined into a
  /// function whose calls it does not look into, the prefetch stays.
#if defined(__GNUC__) && !defined(__clang__)
  [[gnu::noipa, gnu::flatten]] void Prefetch(const Key& key) const { placeOfKey_.prefetch(key); }
#else
  void Prefetch(const Key& key) const { placeOfKey_.prefetch(key); }
#endif

  /// After a refill that failed: only its first `count` places stay, as if the map had been cleared first.
  void KeepOnly(Place count) {
    slots_.resize(std::min<std::size_t>(count, slots_.size()));
    placeOfKey_.clear();
    spare_.clear();
    freePlaces_.clear();
    for (Place place = 0; place < slots_.size(); ++place) placeOfKey_[slots_[place]->key] = place;
  }

  Place Occupy(const Key& key) {
    auto place = static_cast<Place>(slots_.size());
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
  absl::flat_hash_map<Key, Place> placeOfKey_;
  std::vector<Place> freePlaces_;
  // The slots before a refill, kept empty between refills so that the next reuses their room.
  std::vector<std::optional<Slot>> spare_;
};

}  // namespace game
