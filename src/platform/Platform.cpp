/*
 * Keeps one set of services in a static that the accessors dereference and an Installation swaps
 * in and out.
 */
#include "platform/Platform.h"

#include <stdexcept>
#include <utility>

namespace game::platform {
namespace {

Services& Installed() {
  static Services services;
  return services;
}

// The check runs at each access, so a set may leave a service null as long as nobody asks for it.
template <class Service>
Service& Required(const std::shared_ptr<Service>& service) {
  if (!service) throw std::logic_error("the platform services are not installed");
  return *service;
}

}  // namespace

Installation::Installation(Services services) : previous_(std::exchange(Installed(), std::move(services))) {}

// Nested installations must end in reverse order of creation, or an earlier set displaces one
// still in use.
Installation::~Installation() { Installed() = std::move(previous_); }

SettingsStore& Settings() { return Required(Installed().settings); }
CredentialStore& Credentials() { return Required(Installed().credentials); }
HttpClient& Http() { return Required(Installed().http); }
Device& ThisDevice() { return Required(Installed().device); }
Community& TheCommunity() { return Required(Installed().community); }

}  // namespace game::platform
