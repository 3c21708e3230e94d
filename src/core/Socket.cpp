/*
 * Opens an IPv4 TCP connection within a time limit, then moves bytes with blocking calls. Connect
 * checks the address, starts a non-blocking connect, lets AwaitConnection wait for the outcome and
 * restores blocking mode. Checked repeats interrupted calls and throws on other errors, so its
 * callers see only results of zero or more.
 */
#include "core/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace game {
namespace {

[[noreturn]] void Fail(int error) { throw Failure(std::generic_category().message(error)); }

/// Makes a system call, again when a signal interrupts it.
template <class Call>
auto Checked(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) Fail(errno);
  }
}

sockaddr_in AddressOf(const Endpoint& server) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(server.port));
  // The cast above wraps, so the range is tested on the original int: 65536 would pass as port 0.
  if (!std::in_range<std::uint16_t>(server.port) ||
      inet_pton(AF_INET, server.ip.c_str(), &address.sin_addr) != 1) {
    Fail(EINVAL);
  }
  return address;
}

}  // namespace

std::shared_ptr<Socket> Socket::Connect(const Endpoint& server, std::chrono::milliseconds timeLimit) {
  const sockaddr_in address = AddressOf(server);
  // Non-blocking until it is connected, which is what makes a time limit possible.
  const int descriptor =
      Checked([] { return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); });
  // Owns the descriptor from here on, so a throw below closes it.
  auto connection = std::make_shared<Socket>(descriptor);
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EINPROGRESS) Fail(errno);
    connection->AwaitConnection(timeLimit);
  }
  Checked([descriptor] { return fcntl(descriptor, F_SETFL, 0); });
  return connection;
}

Socket::Socket(int descriptor) : descriptor_(descriptor) {
  // Messages are small and written whole; none should wait for the one before it to be acknowledged.
  const int on = 1;
  setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Socket::~Socket() { close(descriptor_); }

void Socket::AwaitConnection(std::chrono::milliseconds timeLimit) const {
  pollfd writable{.fd = descriptor_, .events = POLLOUT};
  if (Checked([&] { return poll(&writable, 1, static_cast<int>(timeLimit.count())); }) == 0) Fail(ETIMEDOUT);
  int error = 0;
  socklen_t size = sizeof error;
  // A refused connection also ends the poll; SO_ERROR tells it from success, which is 0.
  Checked([&] { return getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size); });
  if (error != 0) Fail(error);
}

void Socket::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // send may take only part: if 4 of 10 bytes go, the next round offers the other 6.
    // MSG_NOSIGNAL turns a closed peer into a thrown EPIPE instead of a SIGPIPE.
    bytes.remove_prefix(Checked([&] { return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }));
  }
}

std::size_t Socket::Receive(char* buffer, std::size_t size) {
  // 0 for a non-empty buffer means that the peer has finished sending.
  return Checked([&] { return recv(descriptor_, buffer, size, 0); });
}

void Socket::Shutdown() noexcept { shutdown(descriptor_, SHUT_RDWR); }

}  // namespace game
