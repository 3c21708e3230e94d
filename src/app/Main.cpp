#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuick3D>
#include <QSurfaceFormat>

#include <cstdlib>

#include "app/Graphics.h"
#include "app/Session.h"
#include "base/Failure.h"
#include "base/Format.h"
#include "engine/AudioChannel.h"
#include "engine/quick/Stage.h"
#include "platform/desktop/DesktopServices.h"
#include "shell/Setup.h"

namespace game {
namespace {

/// Needs no display. It ends the process itself after --help and --version.
AppConfig ReadCommandLine(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Dawnport (晨港物语), a business-management game.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({"config",
                    "Read the settings from the INI <file>. Without it the game looks for the local server.",
                    "file"});
  parser.process(application);
  if (!parser.positionalArguments().isEmpty()) throw Failure("unexpected argument; see --help");
  return parser.isSet("config") ? AppConfig::Load(parser.value("config").toStdString()) : AppConfig();
}

void PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Failure(Format("cannot use the data folder {0}: {1}", folder.string(), error.message()));
}

void Report(std::string_view problem) { fmt::print(stderr, "dawnport: {0}\n", problem); }

/// Without a display Qt writes a screenful about its plugins and aborts, and it cannot be asked beforehand;
/// without a working graphics driver it writes another, and aborts or crashes at the first frame. So while it
/// starts, its messages are held back, a fatal one becomes one line and an ordinary exit, and the graphics
/// are tried before there is a window.
std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv) {
  const QtMessageHandler usual =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg) return;
        Report("cannot open a display; start the game from a desktop session");
        std::_Exit(EXIT_FAILURE);
      });
  auto application = std::make_unique<QGuiApplication>(argc, argv);
  QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
  const std::string problem = GraphicsProblem();
  qInstallMessageHandler(usual);
  if (!problem.empty()) throw Failure(problem);
  return application;
}

int Play(int argc, char** argv) {
  QCoreApplication::setApplicationName("dawnport");
  QCoreApplication::setApplicationVersion(DAWNPORT_VERSION);
  const AppConfig config = ReadCommandLine(argc, argv);
  PrepareDataFolder(config.DataDir);

  const std::unique_ptr<QGuiApplication> application = OpenDisplay(argc, argv);
  const platform::Installation services(platform::DesktopServices(config.DataDir, config.PackageIdentifier));
  ui::AudioChannel::OpenOutput();
  InstallGame();

  ui::Stage stage;
  stage.setTitle("晨港物语");
  // What the trial in OpenDisplay could not foresee.
  QObject::connect(&stage, &QQuickWindow::sceneGraphError, &stage,
                   [](QQuickWindow::SceneGraphError, const QString& message) {
                     Report("cannot draw: " + message.toStdString());
                     QCoreApplication::exit(EXIT_FAILURE);
                   });
  const Session session(config);
  stage.show();
  stage.RunClock();
  stage.MakeGlyphsWhenStill();
  return QGuiApplication::exec();
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  try {
    return game::Play(argc, argv);
  } catch (const std::exception& failure) {
    game::Report(failure.what());
    return EXIT_FAILURE;
  }
}
