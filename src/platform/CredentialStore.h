#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game::platform {

/// The device's protected storage for secrets. Operations take effect in the order of the calls,
/// but may take a while: the system can ask the player to unlock the storage first.
class CredentialStore {
 public:
  /// Runs on the main thread, with nothing when the entry is missing or cannot be read.
  using ReadDone = std::function<void(const std::optional<std::string>& secret)>;

  virtual ~CredentialStore() = default;

  virtual void Read(const std::string& name, ReadDone done) = 0;
  virtual void Write(const std::string& name, const std::string& secret) = 0;
  virtual void Remove(const std::string& name) = 0;
};

}  // namespace game::platform
