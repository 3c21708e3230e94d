/*
 * Builds the configuration from defaults and an optional INI file. IniFile parses the whole file
 * into a map first, and each Read then takes its entry out. A missing key leaves the default
 * standing, and whatever is left in the map at the end is reported as unknown. Malformed lines and
 * unsuitable values throw a Failure, so Load never returns a half-read configuration.
 */
#include "app/AppConfig.h"

#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "base/Failure.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/HttpClient.h"

namespace game {
namespace {

/// Hands out the values of an INI file of "key=value" lines, taken as they stand: a password may hold a
/// comma, a semicolon or a hash. Only whole lines that begin with ";" or "#" are comments, and a value may be
/// put in double quotes. Keys after a "[section]" line are named "section/key". The failures name the key but
/// never the value, which may be a secret.
class IniFile {
 public:
  explicit IniFile(const std::filesystem::path& path) : name_(path.string()) {
    std::error_code error;
    std::ifstream file;
    // Some systems let a stream open a directory, so the file type is checked first. The error
    // code keeps that check from throwing.
    if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) throw Failure("cannot read the settings file " + name_);
    std::string section;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      ++number;
      // The array's size counts its closing NUL, hence the -1: three bytes go. Left in place, they
      // would become part of the first key or hide a comment sign.
      if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, std::size(kByteOrderMark) - 1);
      const std::string_view text = Trim(line);
      if (text.empty() || text.starts_with(';') || text.starts_with('#')) continue;
      if (text.starts_with('[') && text.ends_with(']')) {
        section = Trim(text.substr(1, text.size() - 2));
        // Keys under [General] get no prefix, so WebHost is found there just as it is above the
        // first section.
        if (section == "General") section.clear();
        continue;
      }
      // Only the first equals sign divides the line: "a=b=c" gives key "a" and value "b=c".
      const std::size_t equals = text.find('=');
      if (equals == std::string_view::npos || Trim(text.substr(0, equals)).empty())
        throw Failure(Format("{0}:{1} is not a line of key=value", name_, number));
      const std::string key =
          (section.empty() ? "" : section + "/") + std::string(Trim(text.substr(0, equals)));
      // A repeated key keeps its last value. Trimming comes before unquoting, so spaces inside the
      // quotes survive.
      values_[key] = Unquoted(Trim(text.substr(equals + 1)));
    }
    // The loop ends on a read error as it does at the end of the file; this tells the two apart.
    if (file.bad()) throw Failure("cannot read the settings file " + name_);
  }

  // Each key can be read once, because its entry is removed. When the key is absent, `value` is
  // untouched and the result is false.
  bool Read(const char* key, std::string& value) {
    const auto found = values_.find(key);
    if (found == values_.end()) return false;
    value = std::move(found->second);
    values_.erase(found);
    return true;
  }

  void Read(const char* key, bool& value) {
    std::string text;
    if (!Read(key, text)) return;
    // Takes unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    value = text == "true" || text == "1";
    // "TRUE" and "1" have made `value` true by now; a false one must come from "false" or "0", and
    // an empty text throws.
    Require(value || text == "false" || text == "0", key, "true or false");
  }

  void Require(bool holds, const char* key, const char* what) const {
    if (!holds) throw Failure(Format("{0}: {1} must be {2}", name_, key, what));
  }

  void WarnOfUnreadKeys() const {
    for (const auto& [key, value] : values_) Log::Warning(Format("{0}: unknown setting {1}", name_, key));
  }

 private:
  static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

  static std::string Unquoted(std::string_view value) {
    // The size test keeps a lone quote mark from counting as both ends; a pair with nothing
    // between gives an empty value.
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return std::string(quoted ? value.substr(1, value.size() - 2) : value);
  }

  std::string name_;
  std::map<std::string, std::string> values_;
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
  // Runs after the read whether or not the key was present, so the default has to pass too.
  ini.Require(IsWebHost(config.WebHost), "WebHost", "an address such as http://127.0.0.1:11580");
  if (std::string folder; ini.Read("DataDir", folder)) {
    ini.Require(!folder.empty(), "DataDir", "a folder");
    // A relative folder starts from the settings file's own: "data" in /etc/game/a.ini gives
    // /etc/game/data. An absolute one replaces it entirely.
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
  // Must follow every Read, or known keys would be reported as unknown.
  ini.WarnOfUnreadKeys();
  return config;
}

}  // namespace game
