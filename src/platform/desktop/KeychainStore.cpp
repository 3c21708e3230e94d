/*
 * Turns each call into a QtKeychain job that runs asynchronously and reports through its finished
 * signal.
 */
#include "platform/desktop/KeychainStore.h"

#include <qt6keychain/keychain.h>

#include <utility>

#include "base/Failure.h"
#include "base/Log.h"

namespace game::platform {
namespace {

constexpr const char* kService = "dawnport";

// A missing entry is an ordinary answer, so it must not use up the single warning.
bool Failed(const QKeychain::Job& job) {
  return job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound;
}

}  // namespace

KeychainStore::KeychainStore(QString scope) : scope_(std::move(scope)) {}

template <class Job>
Job* KeychainStore::NewJob(const std::string& name) {
  auto* job = new Job(kService);
  // With the fallback on, QtKeychain could store the secret unencrypted when no secret service is
  // available.
  job->setInsecureFallback(false);
  // Scope "/data/a" and name "token" give the key "/data/a/token".
  job->setKey(scope_ + '/' + QString::fromStdString(name));
  // Once: without a service every job fails alike.
  QObject::connect(job, &Job::finished, &context_, [this, job] {
    if (warned_ || !Failed(*job)) return;
    warned_ = true;
    Log::Warning("凭据存储不可用,登录信息不会保存:" + job->errorString().toStdString());
  });
  return job;
}

void KeychainStore::Read(const std::string& name, ReadDone done) {
  auto* job = NewJob<QKeychain::ReadPasswordJob>(name);
  // Slots run in the order they were connected, so the one from NewJob logs its warning before
  // done hears that there is no secret.
  QObject::connect(job, &QKeychain::Job::finished, &context_, [job, done = std::move(done)] {
    std::optional<std::string> secret;
    // A missing entry and a real error both leave the secret empty; the caller cannot tell them
    // apart.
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
