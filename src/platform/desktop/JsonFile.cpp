/*
 * Loads and saves whole JSON objects, reporting failures as exceptions whose text begins with the
 * path.
 */
#include "platform/desktop/JsonFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <stdexcept>

namespace game::platform {
namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
  throw std::runtime_error((path + ": " + reason).toStdString());
}

}  // namespace

QJsonObject ReadJsonFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString());
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  // A malformed or empty file parses to a null document and ends here, just as a top-level array
  // does.
  if (!document.isObject()) Fail(path, "not a JSON object");
  return document.object();
}

void WriteJsonFile(const QString& path, const QJsonObject& content) {
  QSaveFile file(path);
  // The chain stops at the first step that fails. Permissions are narrowed before any content goes
  // in, and the old file stays in place until commit() succeeds.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(QJsonDocument(content).toJson()) >= 0 && file.commit();
  if (!written) Fail(path, file.errorString());
}

}  // namespace game::platform
