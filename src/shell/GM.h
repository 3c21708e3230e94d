#pragma once

#include "base/ConcurrentQueue.h"
#include "base/Owner.h"
#include "core/Requests.h"

namespace game {

/// The game manager: one object for the whole run, and the static facade that every screen uses. Sending and
/// listening (`SendMsg`, `AddListener`…) come from Requests; each concern below has a source file of its own.
class GM : public Owner, public Requests {
 public:
  /// The live manager.
  static inline Weak<GM> _gm;

  /// Some own building has output waiting to be collected.
  static inline bool NeedSource = false;

  /// Away from a phone, the game server is looked for on this machine.
  bool is_localhost = true;
  static bool IsLocalhost() { return _gm && _gm->is_localhost; }

  // GMRequests.cpp

  /// Makes `Client`, not yet connected, for the server that AllCfg names.
  static void CreateClient();

  /// Closes the connection for good: nothing is pumped, sent or reconnected afterwards.
  static void Close();

  /// Defers an action until the company's data is there. Any thread may call it.
  static void ActionOnLoadData(Action<> act);

 private:
  static ConcurrentQueue<Action<>> ActionList;
};

}  // namespace game
