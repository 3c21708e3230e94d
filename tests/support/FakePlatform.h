#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace game::test {

struct MemorySettings : platform::SettingsStore {
  std::optional<Value> Find(const std::string& key) const override;
  void Set(const std::string& key, Value value) override { values[key] = std::move(value); }
  void Remove(const std::string& key) override { values.erase(key); }

  std::map<std::string, Value> values;
};

/// Answers at once.
struct MemoryCredentials : platform::CredentialStore {
  void Read(const std::string& name, ReadDone done) override;
  void Write(const std::string& name, const std::string& secret) override { secrets[name] = secret; }
  void Remove(const std::string& name) override { secrets.erase(name); }

  std::map<std::string, std::string> secrets;
};

/// Holds every request until the test answers it.
struct ScriptedHttp : platform::HttpClient {
  struct Request {
    std::string url;
    std::chrono::milliseconds timeout;
    Done done;
  };

  void Get(const std::string& url, std::chrono::milliseconds timeout, Done done) override;

  /// End the oldest waiting request whose address ends in `page`; they throw when there is none.
  void Answer(const std::string& page, const std::string& body) { End(page, {true, body}); }
  void Fail(const std::string& page) { End(page, {false, "scripted failure"}); }

  std::vector<Request> waiting;

 private:
  void End(const std::string& page, const platform::HttpReply& reply);
};

/// A desktop unless told otherwise. It only notes what it is asked to do.
struct FakeDevice : platform::Device {
  bool IsPhone() const override { return isPhone; }
  bool IsDevelopmentRun() const override { return false; }
  std::string PackageIdentifier() const override { return "test.dawnport"; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  std::shared_ptr<platform::RestartComponent> GetRestartComponent(const std::string&) override {
    return restartComponent;
  }
  std::shared_ptr<platform::DeviceIdComponent> CreateDeviceIdComponent() override {
    return deviceIdComponent;
  }
  void Relaunch() override { ++relaunches; }

  bool isPhone = false;
  std::shared_ptr<platform::RestartComponent> restartComponent;
  std::shared_ptr<platform::DeviceIdComponent> deviceIdComponent;
  std::vector<std::string> openedUrls;
  int relaunches = 0;
};

/// A platform with one user that answers at once.
struct FakeCommunity : platform::Community {
  void Initialise(const platform::CommunityConfig& config) override { configs.push_back(config); }
  void SetLogHandler(LogHandler /*handler*/) override {}
  void GetCurrentUser(Done<MaybeUser> done) override;
  void Login(Done<MaybeUser> done) override;
  void Logout(Done<> done) override;
  void SaveUser(const platform::CommunityUser& changed, Done<> done) override;
  void UpdateStatistics(const platform::CommunityUser& owner, const Statistics& values, Done<> done) override;
  void QueryAround(const platform::CommunityUser& owner, const platform::LeaderboardQuery& query,
                   Done<Entries> done) override;
  void SetPageEventHandler(PageEventHandler /*handler*/) override {}
  void FetchNotifications() override {}
  void SaveObject(const platform::CloudObject& object, Done<> done) override;

  /// Whom a login yields.
  MaybeUser user = platform::CommunityUser{"community-user-0001", {{"nickname", "海风"}}};
  bool loggedIn = false;
  /// When set, what `Login` and `SaveUser` fail with.
  std::exception_ptr loginFailure;
  std::exception_ptr saveFailure;
  /// The user's place on every leaderboard, counted from 0.
  int rank = 41;

  std::vector<platform::CommunityConfig> configs;
  Statistics statistics;
  std::vector<platform::CloudObject> objects;
};

/// A fresh in-memory device, installed as the platform for as long as it lives.
struct FakePlatform {
  platform::Services Services() const { return {settings, credentials, http, device, community}; }

  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  std::shared_ptr<MemoryCredentials> credentials = std::make_shared<MemoryCredentials>();
  std::shared_ptr<ScriptedHttp> http = std::make_shared<ScriptedHttp>();
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  std::shared_ptr<FakeCommunity> community = std::make_shared<FakeCommunity>();
  platform::Installation installation{Services()};
};

}  // namespace game::test
