#pragma once

#include <QJsonObject>
#include <QString>

namespace game::platform {

/// The object that a file holds; empty when there is no such file. Throws when it cannot be read.
QJsonObject ReadJsonFile(const QString& path);

/// Replaces the file atomically with one that only its owner can read. Throws on failure.
void WriteJsonFile(const QString& path, const QJsonObject& content);

}  // namespace game::platform
