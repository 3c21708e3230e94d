#include "platform/HttpClient.h"

#include <QUrl>

namespace game::platform {

bool IsWebAddress(std::string_view url) {
  const QUrl parsed(QString::fromUtf8(url.data(), std::ssize(url)));
  return parsed.isValid() && !parsed.host().isEmpty() &&
         (parsed.scheme() == u"http" || parsed.scheme() == u"https");
}

}  // namespace game::platform
