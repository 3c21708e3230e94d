#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "base/Ref.h"

namespace game {

/// Anything that callbacks can belong to. They are dropped when it is destroyed. Main thread only.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() = default;

  /// The name of the object's class; handlers are registered under it.
  const std::string& ClassName() const;

  /// False while this owner's reply and data handlers are to be skipped, as a closed window's are.
  virtual bool IsListening() const { return true; }

  /// Expires with this object.
  std::weak_ptr<const void> Lifetime() const;

 private:
  // Made on first use: most owners are controls that nothing ever refers to.
  mutable std::shared_ptr<const void> alive_;
};

/// Points at an Owner without keeping it: null once it is destroyed, and throws when used while null.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : object_(object) {
    if (object) lifetime_ = object->Lifetime();
  }

  T* Get() const { return lifetime_.expired() ? nullptr : object_; }
  T& operator*() const {
    if (!Get()) FailOnNull(typeid(T*));
    return *object_;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

}  // namespace game
