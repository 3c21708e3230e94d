#include "Server.h"

#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Checked.h"
#include "base/Failure.h"
#include "base/WallClock.h"
#include "localserver/LocalServer.h"
#include "support/UiDriver.h"

extern char** environ;

namespace game::bench {
namespace {

// As the server of scripts/run takes it: in the environment, where no other user can read it.
constexpr char kPasswordVariable[] = "DAWNPORT_DEMO_PASSWORD";

std::string RandomHex(int bytes) {
  std::ifstream random("/dev/urandom", std::ios::binary);
  std::string hex;
  for (int byte = 0; byte < bytes; ++byte) hex += fmt::format("{:02x}", static_cast<unsigned>(random.get()));
  if (!random) throw Failure("cannot read /dev/urandom");
  return hex;
}

/// The line "web=PORT" that the child writes once it listens.
std::string ReadPort(int from) {
  std::string line;
  char c = 0;
  while (read(from, &c, 1) == 1 && c != '\n') line += c;
  if (!line.starts_with("web=")) throw Failure("the bench's server did not start");
  return line.substr(4);
}

}  // namespace

std::string DemoPassword() {
  if (const char* password = std::getenv(kPasswordVariable); password && *password) return password;
  constexpr int kBytes = 16;
  setenv(kPasswordVariable, RandomHex(kBytes).c_str(), 1);
  return std::getenv(kPasswordVariable);
}

int Serve(int argc, char** argv) {
  if (argc < 3) throw Failure("--server needs a folder");
  // Whatever way the bench ends, its server ends with it.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const QCoreApplication application(argc, argv);
  // The client's clock starts where the tests' does, and then goes on by the frame; this one goes on in
  // real time, which keeps the two within seconds over a run.
  const double started = WallClock::SteadySeconds();
  server::LocalServer server({.stateFile = std::string(argv[2]) + "/server.state", .clock = [started] {
                                return RoundToInt(test::UiDriver::kStartOfTests + WallClock::SteadySeconds() -
                                                  started);
                              }});
  server.CreateDemoAccount(DemoPassword());
  std::printf("web=%d\n", server.WebPort());
  std::fflush(stdout);
  return QCoreApplication::exec();
}

ServerProcess::ServerProcess(const std::string& self) {
  std::string folder = (std::filesystem::temp_directory_path() / "dawnport-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw Failure("cannot make a folder for the bench's server");
  folder_ = folder;
  DemoPassword();

  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw Failure("cannot make a pipe");
  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::string mode = "--server";
  std::array<char*, 4> arguments{const_cast<char*>(self.c_str()), mode.data(), folder.data(), nullptr};
  const int failed = posix_spawn(&pid_, self.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  if (failed != 0) {
    pid_ = -1;
    close(pipe[0]);
    Stop();
    throw Failure("cannot start the bench's server");
  }
  try {
    webHost_ = "http://127.0.0.1:" + ReadPort(pipe[0]);
  } catch (...) {
    close(pipe[0]);
    Stop();
    throw;
  }
  close(pipe[0]);
}

ServerProcess::~ServerProcess() { Stop(); }

void ServerProcess::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace game::bench
