/*
 * Assembles the desktop services, giving those that store something a place derived from the data
 * folder.
 */
#include "platform/desktop/DesktopServices.h"

#include <QDir>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FileSettingsStore.h"
#include "platform/desktop/KeychainStore.h"
#include "platform/desktop/LocalCommunity.h"
#include "platform/desktop/NetworkHttpClient.h"

namespace game::platform {

Services DesktopServices(const std::filesystem::path& dataFolder, const std::string& packageIdentifier) {
  const QDir folder(dataFolder);
  // The canonical path serves as the keychain scope because it is the same through any symbolic
  // link to the folder. It is empty for a folder that does not exist, so the folder must be there
  // before this call.
  return {
      .settings = std::make_shared<FileSettingsStore>(folder.filePath("settings.json")),
      .credentials = std::make_shared<KeychainStore>(folder.canonicalPath()),
      .http = std::make_shared<NetworkHttpClient>(),
      .device = std::make_shared<DesktopDevice>(packageIdentifier),
      .community = std::make_shared<LocalCommunity>(folder.filePath("community.json")),
  };
}

}  // namespace game::platform
