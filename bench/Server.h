#pragma once

#include <sys/types.h>

#include <string>

// The local server in a process of its own, so that what the game's side measures is the client alone.
namespace game::bench {

/// This program's `--server FOLDER`: serves the demo account, with the password that the environment gives,
/// from a state in FOLDER, and says "web=PORT" once it listens. Runs until a signal ends it.
int Serve(int argc, char** argv);

/// Runs `--server` of the program `self` in a child process, from the start of the tests' clock, and ends it
/// when destroyed.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& self);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  /// What the client's setting WebHost must be.
  const std::string& WebHost() const { return webHost_; }

 private:
  void Stop();

  std::string folder_;
  pid_t pid_ = -1;
  std::string webHost_;
};

/// The demo account's password, which this process and its children share through the environment. Made
/// the first time it is asked for.
std::string DemoPassword();

}  // namespace game::bench
