/*
 * Wraps a shared pointer whose dereferences are checked: operator-> goes through operator*, which
 * calls FailOnNull. Get and Shared hand the pointer out unchecked, so their callers must expect
 * null.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace game {

[[noreturn]] void FailOnNull(const std::type_info& pointerType);

/// A shared pointer that throws a Failure, instead of crashing, when it is used while null.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}

  // Lets a Ref to a derived class become a Ref to its base. A temporary's pointer is moved along
  // without touching the reference count.
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(Ref<U> other) : pointer_(std::move(other).Shared()) {}

  T& operator*() const {
    if (!pointer_) FailOnNull(typeid(T*));
    return *pointer_;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return pointer_ != nullptr; }
  bool operator==(const Ref&) const = default;

  T* Get() const { return pointer_.get(); }
  const std::shared_ptr<T>& Shared() const& { return pointer_; }
  // Leaves this Ref null.
  std::shared_ptr<T> Shared() && { return std::move(pointer_); }

 private:
  std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace game
