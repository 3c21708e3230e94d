#pragma once

#include "base/ConcurrentQueue.h"
#include "base/Owner.h"
#include "core/Requests.h"

namespace game {

namespace ui {
class Button;
}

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

  // GMMessages.cpp. The texts are markup: pass what players wrote through EscapeMarkup.

  static void ShowMsgBox(std::string msg, Action<> act_ok = {}, std::string title = "提示", int height = 600,
                         Action<> act_no = {});

  /// A floating toast, and a line on the toast stack.
  static void ShowMsgInfo(const std::string& msg);

  /// A line on the toast stack only.
  static void ShowInfo(const std::string& msg);

  /// A delayed call that goes on waiting when the caller's window closes.
  static void VornWaitGM(float seconds, Action<> act);

  static void 按钮禁用_秒(ui::Button* btn, float seconds = 1);

  // GMPump.cpp

  /// The step of each frame: one received message, the automatic acts, one floating figure, and one deferred
  /// action. A failure in one of them is logged and spares the others.
  void Pump(float frameSeconds);

  /// This device's switch for buying a building's inputs automatically; (0, 0) is that for building
  /// materials.
  static bool IsAutoBuy(int bid, int gid);
  static void SetAutoBuy(int bid, int gid, bool isAutoBuy);

  /// Counts up to the next check of the automatic acts; setting it below 0 puts that check off.
  float CheckBuildActTime = -100;

 private:
  void CheckBuildActs(float frameSeconds);

  /// The game times after which the storage centre next buys and sells.
  int lasttime_buy = 0;
  int lasttime_sell = 0;

  static ConcurrentQueue<Action<>> ActionList;
};

}  // namespace game
