#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game::server {

/// Stands in for the game server and the web host, on the loopback interface. It runs on the event loop of
/// the thread that makes it and has no timers: time passes only as its clock says.
class LocalServer {
 public:
  struct Options {
    std::string stateFile;
    std::uint16_t gamePort = 0;  ///< 0 takes any free port.
    std::uint16_t webPort = 0;
    std::function<int()> clock;  ///< The game second; by default that of WallClock.
  };

  static constexpr char kDemoUsername[] = "demo";

  /// Throws a Failure of one line when a port is taken, or the state file is damaged, unwritable or in use.
  explicit LocalServer(const Options& options);
  ~LocalServer();

  std::uint16_t GamePort() const;
  std::uint16_t WebPort() const;

  /// What the client's setting WebHost must be: "http://127.0.0.1:port".
  std::string WebHost() const;

  /// Makes the account kDemoUsername with the established company, as of the clock's present. When the
  /// account exists, only its password changes.
  void CreateDemoAccount(const std::string& password);

  /// Cuts every game connection, as a failing network would. New ones are still accepted.
  void DropConnections();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace game::server
