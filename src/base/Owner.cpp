/*
 * Names an owner by its most derived class, and makes its lifetime marker when first asked for.
 */
#include "base/Owner.h"

#include "base/TypeName.h"

namespace game {

const std::string& Owner::ClassName() const { return TypeName(typeid(*this)); }

std::weak_ptr<const void> Owner::Lifetime() const {
  if (!alive_) alive_ = std::make_shared<char>();
  return alive_;
}

}  // namespace game
