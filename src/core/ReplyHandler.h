#pragma once

#include "base/Action.h"
#include "proto/Msg.h"

namespace game {

/// A handler of received messages. All handlers of a message are given the same object, so a later one sees
/// what an earlier one changed; most take it as `const Msg&`.
using ReplyHandler = Action<Msg&>;

}  // namespace game
