/*
 * Runs the desktop services against a temporary folder and the HTTP client against a small server
 * on this machine. Every call to Start builds a new set of services on the same folder, which
 * stands for a restart, so only what reached the disk is seen by the next one. Asynchronous calls
 * go through Await, which runs the event loop until the completion arrives and also checks that it
 * did not come before the call returned.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/NetworkHttpClient.h"
#include "support/EventLoop.h"
#include "support/core/LogCapture.h"

namespace game::platform {
namespace {

using namespace std::chrono_literals;

/// Starts an asynchronous operation with a completion, and gives what it completes with.
template <class Result, class Start>
Result Await(Start start) {
  // Empty until the completion has run, so results need no default value. If none arrives in time,
  // value() throws and ends the test.
  std::optional<Result> result;
  // The completion writes to a local variable, so Await has to wait here for it.
  start([&](const Result& value) { result.emplace(value); });
  EXPECT_FALSE(result) << "completed before the call returned";
  EXPECT_TRUE(test::DeliverEventsUntil([&] { return result.has_value(); }));
  return result.value();
}

class DesktopServicesTest : public testing::Test {
 protected:
  Services Start() const { return DesktopServices(folder.path().toStdString(), "test.dawnport"); }

  void WriteFile(const QString& name, const QByteArray& content) const {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static Outcome<Community::MaybeUser> Login(const Services& services) {
    return Await<Outcome<Community::MaybeUser>>([&](auto done) { services.community->Login(done); });
  }

  static Community::MaybeUser CurrentUser(const Services& services) {
    const auto ask = [&](auto done) { services.community->GetCurrentUser(done); };
    // Get turns a failed outcome into an exception, so an empty user here means that nobody is
    // logged in and not that the question failed.
    return Await<Outcome<Community::MaybeUser>>(ask).Get();
  }

  // New for each test, so no test finds the files of another.
  QTemporaryDir folder;
  test::LogCapture log;
};

TEST_F(DesktopServicesTest, SettingsKeepTheirTypesAcrossARestart) {
  // Still alive when the second set is read, so the values must have been written without waiting
  // for its destruction.
  const auto first = Start().settings;
  first->Set("count", -7);
  // A whole number stored as a float must come back as a float. Asked for as an int it counts as
  // missing, which gives the default of 5 below.
  first->Set("volume", 1.0F);
  // 0.3 has no exact binary form, so equality holds only if the text in the file keeps enough
  // digits.
  first->Set("fraction", 0.3F);
  first->Set("名字", "晨港\n\"物语\"");
  first->Set("gone", 1);
  first->Remove("gone");

  const auto second = Start().settings;
  EXPECT_EQ(second->GetInt("count"), -7);
  EXPECT_EQ(second->GetFloat("volume"), 1.0F);
  EXPECT_EQ(second->GetFloat("fraction"), 0.3F);
  EXPECT_EQ(second->GetString("名字"), "晨港\n\"物语\"");
  EXPECT_EQ(second->GetInt("gone", 5), 5);
  EXPECT_EQ(second->GetInt("volume", 5), 5);
}

TEST_F(DesktopServicesTest, UnreadableSettingsGiveDefaultsAndAWarning) {
  // Cut off in the middle of a string, as after an interrupted write.
  WriteFile("settings.json", R"({"count": {"in)");
  EXPECT_EQ(Start().settings->GetInt("count", 3), 3);
  EXPECT_TRUE(log.Has("settings.json"));
}

TEST_F(DesktopServicesTest, WithoutASecretServiceNothingIsSaved) {
  // Points the session bus at a socket that does not exist, so no credential store can be reached.
  // The variable stays set for the rest of the process.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  const auto credentials = Start().credentials;
  credentials->Write("Password", "opensesame");
  EXPECT_FALSE(Await<std::optional<std::string>>([&](auto done) { credentials->Read("Password", done); }));
  EXPECT_EQ(log.Count("凭据存储不可用"), 1) << "said once, for both the writing and the reading";
  // The value must not turn up in the log or, as the empty folder shows, in a file.
  EXPECT_FALSE(log.Has("opensesame"));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(DesktopServicesTest, TheCommunityUserOutlivesRestartAndLogoutInAPrivateFile) {
  EXPECT_FALSE(CurrentUser(Start()));
  // The temporary services live until the end of the whole statement, long enough for Login to
  // wait for its answer.
  const std::string id = Login(Start()).Get().value().objectId;
  EXPECT_EQ(id.size(), 32U);
  // Masks out everything but the read rights of group and others, both of which must be off.
  EXPECT_EQ(QFile::permissions(folder.filePath("community.json")) & (QFile::ReadGroup | QFile::ReadOther), 0);

  const Services restarted = Start();
  EXPECT_EQ(CurrentUser(restarted).value().objectId, id);
  Await<Outcome<>>([&](auto done) { restarted.community->Logout(done); });
  EXPECT_FALSE(CurrentUser(restarted));
  // Logging out ends the session but keeps the identity, so the next login gives the same id.
  EXPECT_EQ(Login(restarted).Get().value().objectId, id);
}

TEST_F(DesktopServicesTest, ADamagedCommunityFileFailsTheLoginAndIsLeftAlone) {
  const QByteArray damaged = R"({"id": "0123)";
  WriteFile("community.json", damaged);
  // A damaged file reads as nobody logged in, but a login fails instead of creating a new identity
  // over the old one. The unchanged size shows that the file was not rewritten.
  EXPECT_FALSE(CurrentUser(Start()));
  EXPECT_THROW(Login(Start()).Get(), CommunityError);
  EXPECT_EQ(QFile(folder.filePath("community.json")).size(), damaged.size());
}

/// Fetches from a host that answers with `response` and then keeps the connection open.
HttpReply Fetch(const QByteArray& response, std::chrono::milliseconds timeout) {
  // Small enough that a 17-byte body is one byte too long.
  constexpr qint64 kMaxBodyBytes = 16;
  QTcpServer host;
  // Without a port the system picks a free one, which serverPort() gives below.
  EXPECT_TRUE(host.listen(QHostAddress::LocalHost));
  QObject::connect(&host, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = host.nextPendingConnection();
    // Nothing closes the connection after the answer, so the client has to tell the end of the
    // body from Content-Length. The response is copied into the handler.
    QObject::connect(socket, &QTcpSocket::readyRead, [socket, response] { socket->write(response); });
  });
  NetworkHttpClient client(kMaxBodyBytes);
  const std::string url = "http://127.0.0.1:" + std::to_string(host.serverPort()) + "/page";
  return Await<HttpReply>([&](auto done) { client.Get(url, timeout, done); });
}

TEST(NetworkHttpClientTest, GivesTheBodyOrSaysWhyNot) {
  // The notice is 7 bytes in UTF-8: two characters of three bytes and a line break. The stalled
  // answer promises 9 bytes and sends 5, so only the timeout can end it, while an hour in the
  // other rows rules a timeout out. A redirect to a local file must fail; its empty text matches
  // whatever the reason says.
  const struct {
    QByteArray response;
    std::chrono::milliseconds timeout;
    bool ok;
    std::string content;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n公告\n", 1h, true, "公告\n"},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", 1h, false, "Not Found"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n01234567890123456", 1h, false, "too large"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nstall", 1ms, false, "timed out"},
      {"HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n", 1h, false, ""},
  };
  for (const auto& [response, timeout, ok, content] : cases) {
    const HttpReply reply = Fetch(response, timeout);
    EXPECT_EQ(reply.ok, ok) << response.toStdString();
    EXPECT_TRUE(Contains(reply.content, content)) << reply.content;
  }
}

TEST(NetworkHttpClientTest, FetchesWebAddressesOnly) {
  // The scheme is compared without regard to case.
  EXPECT_TRUE(IsWebAddress("HTTPS://example.org/a?b"));
  NetworkHttpClient client;
  for (const char* url :
       {"file:///etc/hostname", "qrc:/Sounds/tap.wav", "data:,x", "/etc/hostname", "http:", ""}) {
    // Await also requires these refusals to arrive after Get has returned, just like real replies.
    EXPECT_FALSE(Await<HttpReply>([&](auto done) { client.Get(url, 1h, done); }).ok) << url;
  }
}

}  // namespace
}  // namespace game::platform
