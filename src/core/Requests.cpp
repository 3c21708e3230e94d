/*
 * Turns requests into GameClient calls. SendMsg and SendMsg2 register their handler first and send
 * afterwards, whatever becomes of the sending; SendMsgOnce sends first and registers only on
 * success. The shorter overloads just build the message and pass it on.
 */
#include "core/Requests.h"

#include "core/GameClient.h"

namespace game {
namespace {

// Overwrites whatever command the message carried, and gives false without a client or when the
// write fails.
bool Send(Cmd cmd, Msg msg) {
  msg.Cmd = cmd;
  return Requests::Client && Requests::Client->SendMsg(msg);
}

}  // namespace

std::unique_ptr<GameClient> Requests::Client;

void Requests::SendMsg(Cmd cmd, wire::Msg msg, const ReplyHandler& act) {
  AddListener(cmd, act);
  Send(cmd, std::move(msg));
}

void Requests::SendMsg(Cmd cmd, int num, const ReplyHandler& act) { SendMsg(cmd, {.Num = num}, act); }

void Requests::SendMsgS(Cmd cmd, std::string message, const ReplyHandler& act) {
  SendMsg(cmd, {.Message = std::move(message)}, act);
}

void Requests::SendMsg2(Cmd cmd, wire::Msg msg, const Action<>& act) {
  AddListener(cmd, act);
  Send(cmd, std::move(msg));
}

void Requests::SendMsg2(Cmd cmd, int num, const Action<>& act) { SendMsg2(cmd, {.Num = num}, act); }

void Requests::SendMsg2(Cmd cmd, const Action<>& act) { SendMsg2(cmd, Msg(), act); }

void Requests::SendMsgOnce(Cmd cmd, wire::Msg msg, const ReplyHandler& act) {
  // A request that did not leave gets no reply, and its handler must not take another's.
  if (Send(cmd, std::move(msg))) GameClient::AddListenerOnce(cmd, act);
}

void Requests::SendMsgOnce(Cmd cmd, wire::Msg msg, const Action<>& act) {
  const auto call = [act](const Msg&) { act(); };
  ReplyHandler handler;
  // Carries the owner over to the wrapper, so replacement by class and the listening check work as
  // for the original; an empty act leaves the handler empty, and the table ignores it.
  if (act) handler = act.GetOwner() ? ReplyHandler(act.GetOwner(), call) : ReplyHandler(kStatic, call);
  SendMsgOnce(cmd, std::move(msg), handler);
}

bool Requests::AddListener(Cmd cmd, const ReplyHandler& act) {
  GameClient::AddListener(cmd, act);
  return act && Client;
}

bool Requests::AddListener(Cmd cmd, const Action<>& act) {
  GameClient::AddListener(cmd, act);
  return act && Client;
}

void Requests::AddListenerErr(Cmd cmd, const ReplyHandler& act) {
  // An empty act is ignored here, so the command's present error handler stays.
  if (act) GameClient::AddListenerErr(cmd, act);
}

bool Requests::RemoveAllListener(const Owner* target) {
  if (target) GameClient::RemoveAllListener(*target);
  return Client != nullptr;
}

}  // namespace game
