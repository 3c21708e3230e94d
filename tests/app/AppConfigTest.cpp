/*
 * Checks how the settings file is read and how the program behaves when it cannot start. The first
 * tests load small files in the process itself and look at the values or at the text of the
 * failure. The later ones start the built program as a child process and judge it as a script
 * would, by exit code and output. Throughout, a failure has to be a single line that helps to find
 * the mistake without giving away a secret.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/AppConfig.h"
#include "base/Failure.h"
#include "support/EventLoop.h"
#include "support/core/LogCapture.h"

namespace game::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Settings : public testing::Test {
 protected:
  // The name is the same for every call, so a second text replaces the first. The file is closed
  // on return, which puts the text on disk before the caller loads it.
  std::string Write(const std::string& text) const {
    const QString path = folder.filePath("dawnport.ini");
    QFile file(path);
    // Stops the test here, since a file that was not written would make the loads below fail for
    // the wrong reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), std::ssize(text)) < 0)
      throw Failure("cannot write the settings file");
    return path.toStdString();
  }

  QTemporaryDir folder;
};

TEST_F(Settings, WithoutAFileTheGameLooksForTheLocalServerAndKeepsNoSecrets) {
  const AppConfig config;
  EXPECT_EQ(config.WebHost, "http://127.0.0.1:11580");
  EXPECT_THAT(config.DataDir.string(), EndsWith("/dawnport"));
  EXPECT_FALSE(config.IsDebug);
  EXPECT_TRUE(config.is_localhost);
  // None of the credentials may have a value built into the program; they come from the file or
  // stay blank.
  for (const std::string& secret : {config.TestUserName, config.TestPassword, config.community.clientId,
                                    config.community.clientToken, config.community.endpoint})
    EXPECT_EQ(secret, "");
}

TEST_F(Settings, AFileSetsWhatItNamesAndLeavesTheRest) {
  const LogCapture log;
  // Keys before the first section and keys under [General] count alike. The password keeps its
  // comma, semicolon and hash, though such characters may separate or start comments elsewhere in
  // such files.
  const AppConfig config = AppConfig::Load(Write(R"(; Where the game is played.
WebHost = https://play.example.test:8443
DataDir="saves"
IsDebug=true
[General]
TestUserName=tester
# Taken as it stands.
TestPassword=a, b;c#d
is_localhost=0
CommunityClientId=abcdefghij01234567
[Look]
Colour=blue
)"));
  EXPECT_EQ(config.WebHost, "https://play.example.test:8443");
  // The quotes are gone, and a relative path is taken from the folder of the settings file and not
  // from the working directory.
  EXPECT_EQ(config.DataDir, std::filesystem::path(folder.filePath("saves").toStdString()));
  EXPECT_TRUE(config.IsDebug);
  EXPECT_EQ(config.TestUserName, "tester");
  EXPECT_EQ(config.TestPassword, "a, b;c#d");
  EXPECT_FALSE(config.is_localhost);
  EXPECT_EQ(config.community.clientId, "abcdefghij01234567");
  EXPECT_EQ(config.community.clientToken, "");
  // A setting that the file does not name keeps its default.
  EXPECT_EQ(config.PackageIdentifier, AppConfig().PackageIdentifier);
  // An unknown key is reported with its section but does not stop the load.
  EXPECT_TRUE(log.Has("unknown setting Look/Colour"));

  EXPECT_EQ(AppConfig::Load(Write("DataDir=/srv/dawnport\n")).DataDir, "/srv/dawnport");
}

TEST_F(Settings, AValueThatWillNotDoIsNamedInOneLineWithoutItself) {
  // The message must contain key and must not contain value. The last row has a line without any
  // key, so the line number 2 has to serve instead, and its text could be part of a password.
  const struct {
    const char* text;
    const char* key;
    const char* value;
  } cases[] = {
      {"WebHost=ftp://files.test\n", "WebHost", "ftp://files.test"},
      {"WebHost=files.test\n", "WebHost", "files.test"},
      {"WebHost=http://web.test/?page=2\n", "WebHost", "page=2"},
      {"IsDebug=sometimes\n", "IsDebug", "sometimes"},
      {"is_localhost=yes please\n", "is_localhost", "yes please"},
      {"DataDir=\n", "DataDir", "="},
      {"TestPassword=fine\nhunter2\n", ":2 ", "hunter2"},
  };
  for (const auto& [text, key, value] : cases) {
    const std::string file = Write(text);
    try {
      AppConfig::Load(file);
      // Reached only if the load went through. It marks the test as failed and lets the remaining
      // rows run.
      ADD_FAILURE() << text;
    } catch (const Failure& failure) {
      EXPECT_THAT(failure.what(), AllOf(StartsWith(file), HasSubstr(key), Not(HasSubstr("\n")),
                                        Not(HasSubstr(std::string(value)))));
    }
  }
  EXPECT_THROW(AppConfig::Load(folder.filePath("missing.ini").toStdString()), Failure);
  // A folder can exist and still not be read as a file, so it has to fail like a missing one.
  EXPECT_THROW(AppConfig::Load(folder.path().toStdString()), Failure);
}

/// The program itself, as a player or a script starts it.
struct ProgramRun {
  // Runs the program to its end inside the constructor, so exit code and output are complete once
  // the object exists. The program is expected in the same folder as the test binary.
  explicit ProgramRun(const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/dawnport", arguments);
    EXPECT_TRUE(DeliverEventsUntil([&] { return program.state() == QProcess::NotRunning; }));
    // After a crash the exit code means nothing, so it is replaced by -1, which cannot be mistaken
    // for success.
    exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    out = program.readAllStandardOutput().toStdString();
    err = program.readAllStandardError().toStdString();
  }

  int exitCode = 0;
  std::string out;
  std::string err;
};

TEST_F(Settings, TheProgramHelpsAndNamesItsVersion) {
  const ProgramRun help({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, AllOf(HasSubstr("--config <file>"), HasSubstr("--version")));

  const ProgramRun version({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // The whole output is compared, so nothing else may be printed beside the version.
  EXPECT_EQ(version.out, "dawnport 1.1.13\n");
}

TEST_F(Settings, TheProgramEndsWithOneLineWhenItCannotStart) {
  const std::string secret = "hunter2-hunter2";
  // The password stands before the faulty line and is valid, so it has been read by the time the
  // failure is written. That makes its absence from the message worth checking.
  const std::string bad = Write("TestPassword=" + secret + "\nWebHost=gopher://old.test\n");
  // A missing file, a bad value, an option without its argument and an argument nobody asked for.
  for (const QStringList& arguments : {QStringList{"--config", folder.filePath("missing.ini")},
                                       QStringList{"--config", QString::fromStdString(bad)},
                                       QStringList{"--config"}, QStringList{"stray"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProgramRun run(arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.err, AllOf(EndsWith("\n"), Not(HasSubstr(secret))));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST_F(Settings, TheProgramEndsWithOneLineWhenItHasNoDisplayOrNoWayToDraw) {
  // The relative path keeps the program's data inside the temporary folder, which is removed with
  // the fixture.
  const std::string settings = Write("DataDir=data\n");
  const struct {
    std::vector<std::pair<QString, QString>> environment;
    const char* says;
  } cases[] = {
      {{{"QT_QPA_PLATFORM", "xcb"}}, "cannot open a display"},
      // Without a display the offscreen platform has no OpenGL.
      {{{"QT_QPA_PLATFORM", "offscreen"}}, "OpenGL does not work"},
      {{{"QT_QPA_PLATFORM", "offscreen"}, {"QSG_RHI_BACKEND", "d3d11"}}, "QSG_RHI_BACKEND"},
      {{{"QT_QPA_PLATFORM", "offscreen"}, {"QT_QUICK_BACKEND", "software"}}, "QT_QUICK_BACKEND"},
  };
  for (const auto& [variables, says] : cases) {
    SCOPED_TRACE(says);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the machine running the tests has set would decide the outcome, such as a real
    // display for the first row. QT_QPA_PLATFORM needs no removal because every row sets it.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND"})
      environment.remove(variable);
    for (const auto& [name, value] : variables) environment.insert(name, value);
    const ProgramRun run({"--config", QString::fromStdString(settings)}, environment);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.err, AllOf(StartsWith("dawnport: "), HasSubstr(says), EndsWith("\n")));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
}  // namespace game::test
