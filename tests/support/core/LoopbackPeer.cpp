/*
 * Plays the server over a real loopback socket, driven wholly by the calling test thread. Sending,
 * receiving and dropping all go through Connection(), which accepts a client only when no
 * connection is held. Waiting is bounded: the socket's receive timeout covers accept, and Await
 * has a deadline of the same length.
 */
#include "support/core/LoopbackPeer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

namespace game::test {
namespace {

/// Only a failing test ever waits this long.
constexpr std::chrono::seconds kPatience{60};

}  // namespace

LoopbackPeer::LoopbackPeer() { Listen(0); }

void LoopbackPeer::StartListening() {
  if (!listener_) Listen(port_);
}

void LoopbackPeer::Listen(int port) {
  listener_ = std::make_unique<Socket>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const int descriptor = listener_->Descriptor();
  const int reuse = 1;
  const timeval patience{.tv_sec = kPatience.count()};
  sockaddr_in address{.sin_family = AF_INET,
                      .sin_port = htons(static_cast<std::uint16_t>(port)),
                      .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // Accepted connections inherit the time limit. The port is taken again although its last connection
  // lingers.
  if (setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) != 0 ||
      setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
      bind(descriptor, generic, size) != 0 || listen(descriptor, SOMAXCONN) != 0 ||
      getsockname(descriptor, generic, &size) != 0) {
    throw Failure("cannot listen on the loopback interface");
  }
  // Port 0 lets the kernel choose a free port, so the real number is read back with getsockname.
  // StartListening needs it to bind the same port again.
  port_ = ntohs(address.sin_port);
}

void LoopbackPeer::Send(const Msg& msg) { SendBytes(PackUtils<Msg>::_ToBytes(msg)); }

void LoopbackPeer::SendBytes(std::string_view bytes) { Connection().Send(bytes); }

std::optional<Msg> LoopbackPeer::Receive() { return PackUtils<Msg>::_ToMsg(Connection()); }

void LoopbackPeer::Drop() {
  Connection().Shutdown();
  connection_.reset();
}

Socket& LoopbackPeer::Connection() {
  // A connection already taken up outlives the listener, which is needed only to accept the next
  // one. After the timeout accept4 returns -1, which becomes a Failure.
  if (!connection_) {
    const int descriptor = listener_ ? accept4(listener_->Descriptor(), nullptr, nullptr, SOCK_CLOEXEC) : -1;
    if (descriptor < 0) throw Failure("no client has connected");
    connection_ = std::make_unique<Socket>(descriptor);
  }
  return *connection_;
}

void Await(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + kPatience;
  // The condition is tested before the clock, so one that already holds returns at once.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) throw Failure("waited in vain");
    std::this_thread::yield();
  }
}

}  // namespace game::test
