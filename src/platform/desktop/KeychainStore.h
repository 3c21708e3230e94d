#pragma once

#include <QObject>
#include <QString>

#include "platform/CredentialStore.h"

namespace game::platform {

/// Credentials in the desktop's secret service. Without one nothing is saved and a warning is
/// logged, once: there is no fallback to a file.
class KeychainStore : public CredentialStore {
 public:
  /// Stores with different scopes do not see each other's entries.
  explicit KeychainStore(QString scope);

  void Read(const std::string& name, ReadDone done) override;
  void Write(const std::string& name, const std::string& secret) override;
  void Remove(const std::string& name) override;

 private:
  template <class Job>
  Job* NewJob(const std::string& name);

  QString scope_;
  bool warned_ = false;
  /// Completions end with the store; the jobs themselves run on and delete themselves.
  QObject context_;
};

}  // namespace game::platform
