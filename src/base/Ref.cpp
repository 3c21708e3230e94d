/*
 * Throws the Failure that names the null pointer's type.
 */
#include "base/Ref.h"

#include "base/Failure.h"
#include "base/TypeName.h"

namespace game {

void FailOnNull(const std::type_info& pointerType) { throw Failure("null " + TypeName(pointerType)); }

}  // namespace game
