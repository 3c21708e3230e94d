/*
 * Points the global Requests::Client at a loopback peer and reads back what the game sent. The
 * client is shared by the whole process, so two taps cannot live side by side.
 */
#include "support/core/Wiretap.h"

#include "core/GameClient.h"
#include "core/Requests.h"

namespace game::test {

Wiretap::Wiretap() {
  Requests::Client = std::make_unique<GameClient>([address = peer.Address()] { return address; });
  Requests::Client->InitSocket();
}

Wiretap::~Wiretap() { Requests::Client.reset(); }

std::vector<Msg> Wiretap::TakeRequests() {
  // The game never sends this command, so it can mark the end of what was sent so far.
  constexpr Cmd kEndMark = Cmd::PingTest;
  // Reading up to this mark needs no timeout to learn that nothing more was sent.
  Requests::SendMsg(kEndMark);
  std::vector<Msg> requests;
  for (auto msg = peer.Receive(); msg && msg->Cmd != kEndMark; msg = peer.Receive()) {
    if (msg->Cmd != Cmd::Ping) requests.push_back(std::move(*msg));
  }
  return requests;
}

Msg Wiretap::TakeRequest() {
  std::vector<Msg> requests = TakeRequests();
  if (requests.size() == 1) return std::move(requests.front());
  std::string text = "expected one request, but there were " + std::to_string(requests.size());
  for (const Msg& request : requests) text += "\n" + request.ToString();
  throw Failure(text);
}

void Wiretap::Reply(const Msg& msg) {
  peer.Send(msg);
  // The message crosses a real socket, so UpdatePing must not run before the client counts it as
  // waiting.
  Await([] { return Requests::Client->WaitingMessages() > 0; });
  Requests::Client->UpdatePing();
}

}  // namespace game::test
