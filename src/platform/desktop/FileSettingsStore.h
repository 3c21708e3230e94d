#pragma once

#include <QJsonObject>
#include <QString>

#include "platform/SettingsStore.h"

namespace game::platform {

/// Settings in a JSON file that every change replaces. An unreadable file gives the defaults, and
/// a change that cannot be written still holds for this run; both are logged as warnings.
class FileSettingsStore : public SettingsStore {
 public:
  explicit FileSettingsStore(QString path);

  std::optional<Value> Find(const std::string& key) const override;
  void Set(const std::string& key, Value value) override;
  void Remove(const std::string& key) override;

 private:
  void Save() const;

  QString path_;
  /// Each entry names its type, as in {"int": 7}: JSON alone would not tell 1 from 1.0.
  QJsonObject entries_;
};

}  // namespace game::platform
