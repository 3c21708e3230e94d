#include "platform/desktop/KeychainStore.h"

#include <qt6keychain/keychain.h>

#include <utility>

#include "base/Failure.h"
#include "base/Log.h"

namespace game::platform {
namespace {

constexpr const char* kService = "dawnport";

void WarnOfFailure(const QKeychain::Job* job) {
  if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound) return;
  Log::Warning("凭据存储不可用,登录信息不会保存:" + job->errorString().toStdString());
}

}  // namespace

KeychainStore::KeychainStore(QString scope) : scope_(std::move(scope)) {}

template <class Job>
Job* KeychainStore::NewJob(const std::string& name) {
  auto* job = new Job(kService);
  job->setInsecureFallback(false);
  job->setKey(scope_ + '/' + QString::fromStdString(name));
  QObject::connect(job, &Job::finished, &context_, &WarnOfFailure);
  return job;
}

void KeychainStore::Read(const std::string& name, ReadDone done) {
  auto* job = NewJob<QKeychain::ReadPasswordJob>(name);
  QObject::connect(job, &QKeychain::Job::finished, &context_, [job, done = std::move(done)] {
    std::optional<std::string> secret;
    if (job->error() == QKeychain::NoError) secret = job->textData().toStdString();
    Guarded([&] { done(secret); });
  });
  job->start();
}

void KeychainStore::Write(const std::string& name, const std::string& secret) {
  auto* job = NewJob<QKeychain::WritePasswordJob>(name);
  job->setTextData(QString::fromStdString(secret));
  job->start();
}

void KeychainStore::Remove(const std::string& name) { NewJob<QKeychain::DeletePasswordJob>(name)->start(); }

}  // namespace game::platform
