/*
 * Fetches a web address and reports a body, a network error, a time-out or an oversized reply to
 * the caller's handler, at most once. Each request gets a watcher object that gathers the bytes
 * and leads its possible endings through one method. The watcher is a child of the reply and the
 * reply belongs to the network manager, so both go when the client goes.
 */
#include "platform/desktop/NetworkHttpClient.h"

#include <QNetworkReply>
#include <QTimer>

#include <utility>

#include "base/Failure.h"

namespace game::platform {
namespace {

/// Watches over one request and reports its end. It is deleted with the reply.
class Transfer : public QObject {
 public:
  Transfer(QNetworkReply* reply, std::chrono::milliseconds timeout, qint64 maxBodyBytes,
           HttpClient::Done done)
      : QObject(reply), reply_(reply), maxBodyBytes_(maxBodyBytes), done_(std::move(done)) {
    connect(reply, &QNetworkReply::readyRead, this, &Transfer::Receive);
    connect(reply, &QNetworkReply::finished, this, &Transfer::Finish);
    // Qt's own time-out starts anew with every byte, which lets a trickling server hold on for ever.
    QTimer::singleShot(timeout, this, [this] { End({false, "request timed out"}); });
  }

 private:
  void Receive() {
    body_ += reply_->readAll().toStdString();
    if (std::ssize(body_) > maxBodyBytes_) End({false, "response too large"});
  }

  void Finish() {
    if (reply_->error() == QNetworkReply::NoError) {
      End({true, std::move(body_)});
    } else {
      End({false, reply_->errorString().toStdString()});
    }
  }

  void End(const HttpReply& result) {
    // The first ending takes the handler, so a time-out that fires after the finish finds none and
    // stops.
    const HttpClient::Done done = std::exchange(done_, nullptr);
    if (!done) return;
    // Must precede the abort, which emits finished and would run Finish again.
    reply_->disconnect(this);
    reply_->abort();
    // Deferred, because this can run inside one of the reply's own signals. It takes this watcher
    // along.
    reply_->deleteLater();
    Guarded([&] { done(result); });
  }

  QNetworkReply* reply_;
  qint64 maxBodyBytes_;
  HttpClient::Done done_;
  std::string body_;
};

}  // namespace

NetworkHttpClient::NetworkHttpClient(qint64 maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

void NetworkHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout, Done done) {
  if (!IsWebAddress(url)) {
    // The handler runs from the event loop and not inside Get, and is dropped if the client is
    // destroyed first.
    QTimer::singleShot(0, &network_, [done = std::move(done)] {
      Guarded([&] { done({false, "not an http or https address"}); });
    });
    return;
  }
  const QNetworkRequest request{QUrl(QString::fromStdString(url))};
  new Transfer(network_.get(request), timeout, maxBodyBytes_, std::move(done));
}

}  // namespace game::platform
