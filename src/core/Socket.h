#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "proto/PackUtils.h"

namespace game {

/// Where a server listens.
struct Endpoint {
  std::string ip;  ///< An IPv4 literal.
  int port = 0;
};

/// A blocking TCP socket. One thread may receive while another sends or shuts it down; the descriptor is
/// closed only with the object, so neither can come to use a number that was handed out again. Failures
/// throw.
class Socket final : public ByteSource {
 public:
  static std::shared_ptr<Socket> Connect(const Endpoint& server, std::chrono::milliseconds timeLimit);

  /// Takes the descriptor over.
  explicit Socket(int descriptor);
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() override;

  /// Returns when all the bytes are written.
  void Send(std::string_view bytes);
  std::size_t Receive(char* buffer, std::size_t size) override;

  /// Ends both directions, which wakes a waiting Receive.
  void Shutdown() noexcept;

  int Descriptor() const { return descriptor_; }

 private:
  void AwaitConnection(std::chrono::milliseconds timeLimit) const;

  const int descriptor_;
};

}  // namespace game
