/*
 * Serves one client over TCP: Receive gathers bytes and cuts them into frames, Answer decodes a
 * frame and asks the Service, and Send writes the reply to the same socket. The connection is a
 * child of its socket, which deletes itself on disconnecting, so the two end together.
 */
#include "localserver/Connection.h"

#include <QTcpSocket>

#include "proto/PackUtils.h"

namespace game::server {
namespace {

// 1,048,576 bytes. A longer body is refused from its header alone, before the rest is waited for.
constexpr std::size_t kLongestRequest = std::size_t{1} << 20;

Msg Unreadable() { return ErrorReply(Cmd::ErrorMsg, Refusal(ErrorMsg::参数错误)); }

/// The body length in the header that `bytes` begins with; none when no request is that long.
std::optional<std::size_t> RequestLength(std::string_view bytes) {
  try {
    const std::size_t length = frame::BodyLength(bytes);
    return length <= kLongestRequest ? std::optional(length) : std::nullopt;
  } catch (const Failure&) {
    return std::nullopt;
  }
}

std::optional<Msg> Parse(std::string_view body) {
  try {
    // Bytes that yield no message count as a default Msg; only a Failure makes the body
    // unreadable.
    return Msg::Bytes2Msg(body).value_or(Msg());
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

Connection::Connection(QTcpSocket& socket, Service& service)
    : QObject(&socket), socket_(socket), service_(service) {
  // Turns off the delay that gathers small packets, so short replies leave at once.
  socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
  connect(&socket, &QTcpSocket::readyRead, this, [this] {
    if (!Guarded([this] { Receive(); })) socket_.abort();
  });
  Send(service.Greeting());
}

void Connection::Receive() {
  unread_ += socket_.readAll().toStdString();
  std::string_view rest = unread_;
  while (rest.size() >= frame::kHeaderLength && socket_.state() == QAbstractSocket::ConnectedState) {
    const std::optional<std::size_t> length = RequestLength(rest);
    if (!length) {
      // There is no telling where the next frame would begin.
      Send(Unreadable());
      socket_.disconnectFromHost();
      break;
    }
    // The frame is still incomplete; its bytes stay in unread_ until the next readyRead.
    if (rest.size() < frame::kHeaderLength + *length) break;
    Answer(rest.substr(frame::kHeaderLength, *length));
    rest.remove_prefix(frame::kHeaderLength + *length);
  }
  // `rest` points into unread_, so the answered bytes may go only after the loop. With 50 bytes
  // held and 20 left over, the first 30 are erased.
  unread_.erase(0, unread_.size() - rest.size());
}

void Connection::Answer(std::string_view body) {
  const std::optional<Msg> request = Parse(body);
  // The frame's length was sound, so the next frame can still be found and the connection stays
  // open. A ping gets no reply.
  if (!request) {
    Send(Unreadable());
  } else if (request->Cmd != Cmd::Ping) {
    Send(service_.Answer(session_, *request));
  }
}

void Connection::Send(const Msg& msg) {
  socket_.write(QByteArray::fromStdString(PackUtils<Msg>::_ToBytes(msg)));
  socket_.flush();
}

}  // namespace game::server
