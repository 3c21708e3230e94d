/*
 * Runs the local server as a console program: it reads the options, starts a LocalServer, provides
 * the demo account if asked, prints the ports and enters the event loop. Any exception on the way
 * ends the program with one line on stderr and a failing exit code.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

#include "base/Failure.h"
#include "base/Format.h"
#include "localserver/LocalServer.h"

namespace {

using game::Failure;
using game::Format;
using game::server::LocalServer;

// In the environment, because any user can read a command line.
constexpr char kPasswordVariable[] = "DAWNPORT_DEMO_PASSWORD";

void DescribeOptions(QCommandLineParser& parser) {
  // The generic data folder is shared by all programs, so the path adds a directory of its own.
  const QString stateFile =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/dawnport/server.state";
  parser.setApplicationDescription("Dawnport's game server and web host, for play and tests on one machine.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOptions({
      {"state", "Keep all accounts in <file>.", "file", stateFile},
      {"game-port", "The game's TCP <port>; 0 takes any free one.", "port", "11574"},
      {"web-port", "The web host's <port>; 0 takes any free one.", "port", "11580"},
      {"demo", QString("Provide the account \"%1\", with an established company and the password in $%2.")
                   .arg(LocalServer::kDemoUsername, kPasswordVariable)},
  });
}

// The conversion fails on text, on an empty value and on numbers beyond 16 bits, so 65535 passes
// and 65536 is refused instead of wrapping to 0.
std::uint16_t Port(const QCommandLineParser& parser, const char* option) {
  bool isPort = false;
  const std::uint16_t port = parser.value(option).toUShort(&isPort);
  if (!isPort) throw Failure(Format("--{0} takes a number from 0 to 65535", option));
  return port;
}

int Serve(const QCommandLineParser& parser) {
  if (!parser.positionalArguments().isEmpty()) throw Failure("unexpected argument; see --help");
  const std::string password = qgetenv(kPasswordVariable).toStdString();
  // Checked before the server exists, so a missing password takes no port and opens no state file.
  // An empty variable counts as a missing one.
  if (parser.isSet("demo") && password.empty()) throw Failure(Format("--demo needs ${0}", kPasswordVariable));

  LocalServer server({.stateFile = parser.value("state").toStdString(),
                      .gamePort = Port(parser, "game-port"),
                      .webPort = Port(parser, "web-port")});
  if (parser.isSet("demo")) server.CreateDemoAccount(password);

  // Scripts wait for this line. Every change is saved before it is confirmed, so any signal may end the
  // program.
  fmt::print("web={0} game={1}\n", server.WebPort(), server.GamePort());
  // Output to a pipe is buffered in blocks, and exec does not return while the server runs, so
  // without the flush a waiting script would see nothing.
  std::fflush(stdout);
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  // Name and version are set before the parser runs, because --version prints them. The parser
  // ends the program itself for --help, --version and unknown options.
  QCoreApplication::setApplicationName("dawnport-server");
  QCoreApplication::setApplicationVersion(DAWNPORT_VERSION);
  QCommandLineParser parser;
  DescribeOptions(parser);
  parser.process(application);
  try {
    return Serve(parser);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dawnport-server: {0}\n", failure.what());
    return EXIT_FAILURE;
  }
}
