/*
 * Keeps the settings in memory and mirrors them to a JSON file: the constructor loads it, Find
 * looks at memory alone, and Set and Remove rewrite the whole file if something changed.
 */
#include "platform/desktop/FileSettingsStore.h"

#include <QVariant>

#include <utility>

#include "base/Log.h"
#include "platform/desktop/JsonFile.h"

namespace game::platform {
namespace {

QJsonObject Entry(int value) { return {{"int", value}}; }
QJsonObject Entry(float value) { return {{"float", value}}; }
QJsonObject Entry(const std::string& value) { return {{"string", QString::fromStdString(value)}}; }

}  // namespace

FileSettingsStore::FileSettingsStore(QString path) : path_(std::move(path)) {
  try {
    entries_ = ReadJsonFile(path_);
  } catch (const std::exception& error) {
    Log::Warning(std::string("设置读取失败,使用默认值:") + error.what());
  }
}

std::optional<SettingsStore::Value> FileSettingsStore::Find(const std::string& key) const {
  // A missing key gives an undefined value whose members are undefined too, so the three checks
  // below fail and the result is empty.
  const QJsonValue entry = entries_.value(QString::fromStdString(key));
  if (entry["int"].isDouble()) return entry["int"].toInt();
  if (entry["float"].isDouble()) return entry["float"].toVariant().toFloat();
  if (entry["string"].isString()) return entry["string"].toString().toStdString();
  return std::nullopt;
}

void FileSettingsStore::Set(const std::string& key, Value value) {
  // A missing key or a value of another type compares unequal, so setting int 1 over float 1.0
  // does get saved.
  if (Find(key) == value) return;
  entries_.insert(QString::fromStdString(key),
                  std::visit([](const auto& content) { return Entry(content); }, value));
  Save();
}

void FileSettingsStore::Remove(const std::string& key) {
  // take() returns undefined for a key that was not there, which spares the file a pointless
  // rewrite.
  if (!entries_.take(QString::fromStdString(key)).isUndefined()) Save();
}

void FileSettingsStore::Save() const {
  try {
    WriteJsonFile(path_, entries_);
  } catch (const std::exception& error) {
    Log::Warning(std::string("设置保存失败:") + error.what());
  }
}

}  // namespace game::platform
