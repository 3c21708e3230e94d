/*
 * Implements the desktop's answers that need more than a constant, with Qt opening pages and
 * ending the run.
 */
#include "platform/desktop/DesktopDevice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <utility>

#include "base/Log.h"
#include "platform/HttpClient.h"

namespace game::platform {

DesktopDevice::DesktopDevice(std::string packageIdentifier)
    : packageIdentifier_(std::move(packageIdentifier)) {}

bool DesktopDevice::IsDevelopmentRun() const {
  // Players get an optimised build.
#ifdef __OPTIMIZE__
  return false;
#else
  return true;
#endif
}

void DesktopDevice::OpenUrl(const std::string& url) {
  // The address check comes first, so a file path, for instance, never reaches the system's
  // opener.
  if (!IsWebAddress(url) || !QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) {
    Log::Warning("无法打开网址:" + url);
  }
}

// quit() only tells the event loop to end; code after this call still runs.
void DesktopDevice::Relaunch() { QCoreApplication::quit(); }

}  // namespace game::platform
