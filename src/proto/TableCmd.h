#pragma once

#include "proto/TableOf.wire.h"

namespace game::wire {

/// The six commands of every table, in the order of their numbers.
enum class TableOp { Add, Del, Modify, LoadAll, Load, LoadOnce };

template <class Record>
constexpr Cmd TableCmd(TableOp op) {
  return static_cast<Cmd>(static_cast<int>(TableOf<Record>::kBase) + static_cast<int>(op));
}

}  // namespace game::wire
