/*
 * Guards a deque with one mutex that each method holds until it returns.
 */
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace game {

/// A first-in-first-out queue that any thread may use.
template <class T>
class ConcurrentQueue {
 public:
  void Push(T item) {
    const std::scoped_lock lock(mutex_);
    items_.push_back(std::move(item));
  }

  // Testing and taking share one lock, so two threads cannot both claim the last item. Does not
  // wait when empty.
  std::optional<T> TryPop() {
    const std::scoped_lock lock(mutex_);
    if (items_.empty()) return std::nullopt;
    std::optional<T> item(std::move(items_.front()));
    items_.pop_front();
    return item;
  }

  // Other threads may change the count before the caller uses it.
  std::size_t Size() const {
    const std::scoped_lock lock(mutex_);
    return items_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<T> items_;
};

}  // namespace game
