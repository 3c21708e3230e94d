#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Socket.h"
#include "proto/Msg.h"

namespace game::test {

/// The server's end of a real connection, which does only what its test tells it to. It has no thread: the
/// kernel completes a client's connect, and the peer takes the connection up when it first needs one. Waiting
/// in vain throws a Failure rather than hanging.
class LoopbackPeer {
 public:
  LoopbackPeer();

  Endpoint Address() const { return {"127.0.0.1", port_}; }

  void Send(const Msg& msg);
  void SendBytes(std::string_view bytes);

  /// The client's next message, Pings included; none once it has closed the connection.
  std::optional<Msg> Receive();

  /// Closes the connection. The peer goes on with the client's next one.
  void Drop();

  /// From now on a connect is refused.
  void StopListening() { listener_.reset(); }

  /// Takes connections again, on the same port.
  void StartListening();

 private:
  void Listen(int port);
  Socket& Connection();

  std::unique_ptr<Socket> listener_;
  std::unique_ptr<Socket> connection_;
  int port_ = 0;
};

/// Returns as soon as another thread has made `condition` true. Throws a Failure when that never happens.
void Await(const std::function<bool()>& condition);

}  // namespace game::test
