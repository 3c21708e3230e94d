#pragma once

#include <ostream>
#include <vector>

#include "proto/DBTables.h"
#include "support/core/LoopbackPeer.h"

namespace game {

namespace wire {
inline void PrintTo(const Msg& msg, std::ostream* out) { *out << ToJson(msg); }
inline void PrintTo(Cmd cmd, std::ostream* out) { *out << ToString(cmd); }
}  // namespace wire
inline void PrintTo(const Msg& msg, std::ostream* out) { *out << msg.ToString(); }

namespace test {

/// Connects the game's client to a peer for as long as it lives, to show what really reaches the wire.
///
///     test::Wiretap tap;
///     building->SendTaskDel();
///     EXPECT_EQ(tap.TakeRequest(), (wire::Msg{.Cmd = Cmd::BuildTaskDel, .Num = 7}));
class Wiretap {
 public:
  Wiretap();
  ~Wiretap();

  /// The requests since the last call, in order and without the Pings.
  std::vector<Msg> TakeRequests();

  /// The same when there was exactly one; otherwise it throws a Failure.
  Msg TakeRequest();

  /// Sends a message from the server's side and has the client dispatch it.
  void Reply(const Msg& msg);

  LoopbackPeer peer;
};

/// A message that carries the records: `MsgWith(Cmd::BuildingAdd, wire::Building{.Id = 7})`.
template <class... Records>
Msg MsgWith(Cmd cmd, Records... records) {
  Msg msg(cmd);
  TablesOf(msg);
  (Put(msg, std::move(records)), ...);
  return msg;
}

}  // namespace test
}  // namespace game
