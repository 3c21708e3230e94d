#pragma once

#include <QObject>

#include <string>

#include "localserver/Service.h"

class QTcpSocket;

namespace game::server {

/// Answers the frames of one client. It belongs to its socket and ends with it.
class Connection : public QObject {
 public:
  Connection(QTcpSocket& socket, Service& service);

 private:
  void Receive();
  void Answer(std::string_view body);
  void Send(const Msg& msg);

  QTcpSocket& socket_;
  Service& service_;
  Session session_;
  std::string unread_;
};

}  // namespace game::server
