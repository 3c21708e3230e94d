#pragma once

#include "support/core/Wiretap.h"

// Filling the game's caches and setting its clock, with no connection.
namespace game::test {

/// Dispatches a message as if it had just arrived: tables, data events, then handlers.
void Deliver(Msg msg);

/// Stores a message's tables and raises their data events, but calls no command handler.
void Store(const Msg& msg);

/// Stores records: `Feed(wire::Company{.Id = 1, .Lv = 5}, wire::Building{.Id = 7, .Cid = 1})`.
template <class... Records>
void Feed(Records... records) {
  Store(MsgWith(Cmd::Message, std::move(records)...));
}

/// Stops the clock at this game time; WallClock::Advance moves it on.
void SetGameTime(int seconds);

}  // namespace game::test
