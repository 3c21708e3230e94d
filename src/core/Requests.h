#pragma once

#include <memory>
#include <string>

#include "core/ReplyHandler.h"

namespace game {

class GameClient;

/// Sending requests and listening for replies. Features reach it through `GM`.
///
/// There is no request id. A handler given with a request is registered for its command, replacing the
/// earlier one of its owner's class, and stays for every later message of that command. Without a client a
/// request is silently dropped, but its handler is registered all the same.
///
///     GM::SendMsg(Cmd::EmployeesTrain, {.Nums = {id, course}}, {this, &TrainPage::OnTrained});
class Requests {
 public:
  /// The one connection; null before the first connect and after it is closed for good.
  static std::unique_ptr<GameClient> Client;

  static void SendMsg(Cmd cmd, wire::Msg msg = {}, const ReplyHandler& act = {});
  static void SendMsg(Cmd cmd, int num, const ReplyHandler& act = {});
  static void SendMsgS(Cmd cmd, std::string message, const ReplyHandler& act = {});

  /// The same for handlers that need not see the reply.
  static void SendMsg2(Cmd cmd, wire::Msg msg, const Action<>& act = {});
  static void SendMsg2(Cmd cmd, int num, const Action<>& act = {});
  static void SendMsg2(Cmd cmd, const Action<>& act = {});

  /// For commands that serve several actions: `act` runs at most once, and is dropped at the next reply of
  /// the command, be it a success or an error.
  static void SendMsgOnce(Cmd cmd, wire::Msg msg, const ReplyHandler& act);
  static void SendMsgOnce(Cmd cmd, wire::Msg msg, const Action<>& act);

  /// True when there was a handler to register and a client exists.
  static bool AddListener(Cmd cmd, const ReplyHandler& act);
  static bool AddListener(Cmd cmd, const Action<>& act);

  /// Sets the one handler of the command's error replies.
  static void AddListenerErr(Cmd cmd, const ReplyHandler& act);

  /// Removes the command handlers of the target's class. True when a client exists.
  static bool RemoveAllListener(const Owner* target);
};

}  // namespace game
