#pragma once

#include <QNetworkAccessManager>

#include "platform/HttpClient.h"

namespace game::platform {

/// HTTP through Qt Network. Requests that are still running end silently with the client.
class NetworkHttpClient : public HttpClient {
 public:
  static constexpr qint64 kDefaultMaxBodyBytes = qint64{8} << 20;

  explicit NetworkHttpClient(qint64 maxBodyBytes = kDefaultMaxBodyBytes);

  void Get(const std::string& url, std::chrono::milliseconds timeout, Done done) override;

 private:
  qint64 maxBodyBytes_;
  QNetworkAccessManager network_;
};

}  // namespace game::platform
