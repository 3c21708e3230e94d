/*
 * Ties the two loopback listeners to one Service: game sockets become Connections that hand their
 * frames to it, and the web listener serves the fixed pages. All of it lives in Parts, whose
 * members refer to each other and stay at one address on the heap.
 */
#include "localserver/LocalServer.h"

#include <QHttpServer>
#include <QTcpServer>
#include <QTcpSocket>

#include "base/Checked.h"
#include "base/Format.h"
#include "base/WallClock.h"
#include "localserver/Connection.h"
#include "localserver/WebPages.h"

namespace game::server {
namespace {

void Listen(QTcpServer& listener, std::uint16_t port) {
  if (listener.listen(QHostAddress::LocalHost, port)) return;
  throw Failure(Format("cannot listen on port {0}: {1}", port, listener.errorString().toStdString()));
}

int WallClockSecond() { return RoundToInt(WallClock::Seconds()); }

}  // namespace

struct LocalServer::Parts {
  // First, so that it outlives the connections.
  std::optional<Service> service;
  QTcpServer game;
  QHttpServer web;
  QTcpServer* webListener = new QTcpServer(&web);
};

LocalServer::LocalServer(const Options& options) : parts_(std::make_unique<Parts>()) {
  Parts& parts = *parts_;
  // Both ports are taken before the state file is opened, so a busy port leaves the file alone.
  // The service also needs the web port that was really given, for its download address.
  Listen(parts.game, options.gamePort);
  Listen(*parts.webListener, options.webPort);
  Service& service = parts.service.emplace(options.stateFile, options.clock ? options.clock : WallClockSecond,
                                           WebHost() + "/");

  parts.web.bind(parts.webListener);
  AddWebPages(parts.web, GamePort());
  QObject::connect(&parts.game, &QTcpServer::newConnection, &parts.game, [&game = parts.game, &service] {
    // One signal can stand for several waiting clients, so the queue is emptied each time.
    while (QTcpSocket* socket = game.nextPendingConnection())
      Guarded([&] { new Connection(*socket, service); });
  });
}

LocalServer::~LocalServer() = default;

std::uint16_t LocalServer::GamePort() const { return parts_->game.serverPort(); }

std::uint16_t LocalServer::WebPort() const { return parts_->webListener->serverPort(); }

std::string LocalServer::WebHost() const { return Format("http://127.0.0.1:{0}", WebPort()); }

void LocalServer::CreateDemoAccount(const std::string& password) {
  parts_->service->CreateDemoAccount(password);
}

void LocalServer::DropConnections() {
  // The sockets are children of the listener, and findChildren returns a list of its own, so one
  // may go away during the loop.
  for (QTcpSocket* socket : parts_->game.findChildren<QTcpSocket*>()) socket->abort();
}

}  // namespace game::server
