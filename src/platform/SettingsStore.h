#pragma once

#include <optional>
#include <string>
#include <variant>

namespace game::platform {

/// The device's persistent key-value store. It is not protected: secrets go to `CredentialStore`.
class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  virtual ~SettingsStore() = default;

  virtual std::optional<Value> Find(const std::string& key) const = 0;
  virtual void Set(const std::string& key, Value value) = 0;
  virtual void Remove(const std::string& key) = 0;

  /// The getters give `fallback` for a missing key and for a value of another type.
  int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const {
    return Get(key, fallback);
  }

 private:
  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    const std::optional<Value> value = Find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
  }
};

}  // namespace game::platform
