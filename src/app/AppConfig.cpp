#include "app/AppConfig.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "base/Failure.h"
#include "base/Format.h"
#include "base/Log.h"
#include "platform/HttpClient.h"

namespace game {
namespace {

/// Hands out the values of an INI file. Its failures name the key but never the value, which may be a secret.
class IniFile {
 public:
  explicit IniFile(const std::filesystem::path& path)
      : name_(path.string()),
        ini_(QString::fromStdString(name_), QSettings::IniFormat),
        unread_(ini_.allKeys()) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) throw Failure("cannot read the settings file " + name_);
    if (ini_.status() != QSettings::NoError) throw Failure(name_ + " is not an INI file of key=value lines");
  }

  bool Read(const char* key, std::string& value) {
    if (!unread_.removeOne(key)) return false;
    // QSettings takes a value with a comma for a list.
    value = ini_.value(key).toStringList().join(',').toStdString();
    return true;
  }

  void Read(const char* key, bool& value) {
    std::string text;
    if (!Read(key, text)) return;
    const QString word = QString::fromStdString(text).toLower();
    value = word == "true" || word == "1";
    Require(value || word == "false" || word == "0", key, "true or false");
  }

  void Require(bool holds, const char* key, const char* what) const {
    if (!holds) throw Failure(Format("{0}: {1} must be {2}", name_, key, what));
  }

  void WarnOfUnreadKeys() const {
    for (const QString& key : unread_)
      Log::Warning(Format("{0}: unknown setting {1}", name_, key.toStdString()));
  }

 private:
  std::string name_;
  QSettings ini_;
  QStringList unread_;
};

bool IsWebHost(const std::string& text) {
  const QUrl url(QString::fromStdString(text));
  return platform::IsWebAddress(text) && !url.hasQuery() && !url.hasFragment();
}

}  // namespace

AppConfig::AppConfig()
    : DataDir((QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/dawnport")
                  .toStdString()) {}

AppConfig AppConfig::Load(const std::filesystem::path& file) {
  AppConfig config;
  IniFile ini(file);

  ini.Read("WebHost", config.WebHost);
  ini.Require(IsWebHost(config.WebHost), "WebHost", "an address such as http://127.0.0.1:11580");
  if (std::string folder; ini.Read("DataDir", folder)) {
    ini.Require(!folder.empty(), "DataDir", "a folder");
    config.DataDir = file.parent_path() / folder;
  }
  ini.Read("IsDebug", config.IsDebug);
  ini.Read("TestUserName", config.TestUserName);
  ini.Read("TestPassword", config.TestPassword);
  ini.Read("is_localhost", config.is_localhost);
  ini.Read("CommunityGroup", config.CommunityGroup);
  ini.Read("PackageIdentifier", config.PackageIdentifier);
  ini.Read("CommunityClientId", config.community.clientId);
  ini.Read("CommunityClientToken", config.community.clientToken);
  ini.Read("CommunityEndpoint", config.community.endpoint);
  ini.WarnOfUnreadKeys();
  return config;
}

}  // namespace game
