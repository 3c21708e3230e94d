#pragma once

#include <memory>

#include "platform/Community.h"
#include "platform/CredentialStore.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/SettingsStore.h"

namespace game::platform {

/// Everything that the device supplies.
struct Services {
  std::shared_ptr<SettingsStore> settings;
  std::shared_ptr<CredentialStore> credentials;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<Device> device;
  std::shared_ptr<Community> community;
};

/// Puts services behind the accessors below for as long as it lives, then restores the earlier ones.
class Installation {
 public:
  explicit Installation(Services services);
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

 private:
  Services previous_;
};

/// The installed services, for the main thread. Each throws when none is installed.
SettingsStore& Settings();
CredentialStore& Credentials();
HttpClient& Http();
Device& ThisDevice();
Community& TheCommunity();

}  // namespace game::platform
