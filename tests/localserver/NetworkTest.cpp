#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>

#include "base/Format.h"
#include "localserver/LocalServer.h"
#include "localserver/ServiceTest.h"
#include "proto/PackUtils.h"
#include "support/EventLoop.h"

namespace game::server::test {
namespace {

using game::test::DeliverEventsUntil;
using testing::HasSubstr;

class Peer {
 public:
  explicit Peer(std::uint16_t port) { socket_.connectToHost(QHostAddress::LocalHost, port); }

  void Write(const std::string& bytes) { socket_.write(QByteArray::fromStdString(bytes)); }

  Msg Next() {
    if (!DeliverEventsUntil([this] { return FrameSize() != 0; })) throw Failure("no reply");
    return wire::Decode<wire::Msg>(socket_.read(FrameSize()).mid(frame::kHeaderLength).toStdString());
  }

  Msg Ask(Cmd cmd, wire::Msg request = {}) {
    request.Cmd = cmd;
    Write(frame::Wrap(Encode(request)));
    return Next();
  }

  bool IsCutOff() {
    return DeliverEventsUntil([this] { return socket_.state() == QAbstractSocket::UnconnectedState; });
  }

 private:
  /// 0 until a whole frame is in.
  qint64 FrameSize() {
    const std::string header = socket_.peek(frame::kHeaderLength).toStdString();
    if (header.size() < frame::kHeaderLength) return 0;
    const auto size = static_cast<qint64>(frame::kHeaderLength + frame::BodyLength(header));
    return socket_.bytesAvailable() >= size ? size : 0;
  }

  QTcpSocket socket_;
};

class NetworkTest : public testing::Test {
 protected:
  std::string PathOf(const char* name) const { return folder.filePath(name).toStdString(); }

  static std::string Fetch(const std::string& url) {
    QNetworkAccessManager web;
    web.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = web.get(QNetworkRequest(QUrl(QString::fromStdString(url))));
    EXPECT_TRUE(DeliverEventsUntil([reply] { return reply->isFinished(); }));
    return reply->error() == QNetworkReply::NoError ? reply->readAll().toStdString() : "";
  }

  /// Starts the program and gives its game port.
  std::uint16_t Launch(QProcess& program) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DAWNPORT_DEMO_PASSWORD", kPassword);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/dawnport-server",
                  {"--state", folder.filePath("program"), "--game-port=0", "--web-port=0", "--demo"});
    EXPECT_TRUE(
        DeliverEventsUntil([&] { return program.canReadLine() || program.state() == QProcess::NotRunning; }));
    const QByteArray line = program.readLine();
    EXPECT_THAT(line.toStdString(), testing::MatchesRegex("web=[0-9]+ game=[0-9]+\n"));
    return line.split('=').last().trimmed().toUShort();
  }

  QTemporaryDir folder;
  LocalServer server{{.stateFile = PathOf("state")}};
};

TEST_F(NetworkTest, TheWebHostLeadsToTheGame) {
  EXPECT_THAT(Fetch(server.WebHost() + "/list_test.php"),
              testing::EndsWith(Format("|1.1.0|127.0.0.1|{0}|1.1.13|0|0", server.GamePort())));
  for (const char* page : {"/", "/gg.php", "/gg_stop.php", "/gg_top.php"})
    EXPECT_NE(Fetch(server.WebHost() + page), "") << page;
  EXPECT_EQ(Fetch(server.WebHost() + "/../goods.txt"), "");

  const Msg greeting = Peer(server.GamePort()).Next();
  EXPECT_EQ(greeting.Cmd, Cmd::LinkOk);
  EXPECT_EQ(greeting.Message, "1.1.0," + server.WebHost() + "/");
}

TEST_F(NetworkTest, FramesMayComeInPiecesAndBadOnesGetAnError) {
  Peer peer(server.GamePort());
  peer.Next();
  wire::Msg login = TokenLogin();
  login.Cmd = Cmd::Login;
  const std::string frame = frame::Wrap(Encode(login));
  // A ping, which has no answer, a body that does not parse, and half a header.
  peer.Write(frame::Wrap("") + frame::Wrap("\xff\xff\xff") + frame.substr(0, 2));
  EXPECT_EQ(peer.Next().Param, Param::Error);
  peer.Write(frame.substr(2));
  EXPECT_EQ(peer.Next().DBTables->Users.size(), 1);

  peer.Write("\xff\xff\xff\x7f");
  EXPECT_EQ(peer.Next().Param, Param::Error);
  EXPECT_TRUE(peer.IsCutOff());
}

TEST_F(NetworkTest, ADroppedClientMustLogInAgain) {
  Peer first(server.GamePort());
  first.Next();
  first.Ask(Cmd::Login, TokenLogin());
  server.DropConnections();
  EXPECT_TRUE(first.IsCutOff());
  Peer second(server.GamePort());
  second.Next();
  EXPECT_EQ(second.Ask(Cmd::CompanyNewName).Param, Param::Error);
}

TEST_F(NetworkTest, APortInUseIsReported) {
  EXPECT_THAT(([&] { LocalServer other({.stateFile = PathOf("other"), .webPort = server.WebPort()}); }),
              testing::ThrowsMessage<Failure>(HasSubstr("cannot listen on port")));
}

TEST_F(NetworkTest, WhatTheProgramConfirmedSurvivesAKill) {
  for (const char* expected : {"晨港实业", "死里逃生"}) {
    QProcess program;
    Peer peer(Launch(program));
    peer.Next();
    EXPECT_EQ(peer.Ask(Cmd::Login, AccountLogin("demo")).DBTables->Companys.at(0).Name, expected);
    peer.Ask(Cmd::CompanyModify, {.Message = "死里逃生", .Num = 1});
    program.kill();
    program.waitForFinished();
  }
}

}  // namespace

}  // namespace game::server::test
