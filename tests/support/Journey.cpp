/*
 * Runs the client against a real server and hides the waiting. A session starts from `config`;
 * each frame's event delivery then blocks until pages and replies have arrived, and Sync steps
 * frames until the client has dispatched them. The launch helpers build on that to reach the start
 * or main scene by real taps. The same server settings are kept across a stop, so a restart is
 * found at the old address.
 */
#include "support/Journey.h"

#include <QDeadlineTimer>
#include <QDir>

#include <thread>

#include "account/view/signup/NewCpyPanel.h"
#include "account/view/start/LoginStart.h"
#include "base/Failure.h"
#include "base/WallClock.h"
#include "core/GameClient.h"
#include "engine/Scenes.h"
#include "platform/desktop/FileSettingsStore.h"
#include "platform/desktop/LocalCommunity.h"
#include "platform/desktop/NetworkHttpClient.h"

namespace game::test {
namespace {

/// Keeps secrets in a plain file, for a device that is started again.
class FileCredentials : public platform::CredentialStore {
 public:
  explicit FileCredentials(QString path) : file_(std::move(path)) {}

  void Read(const std::string& name, ReadDone done) override {
    const std::optional<platform::SettingsStore::Value> secret = file_.Find(name);
    // Find only tells a missing secret from a stored one, since an absent name must yield nullopt.
    done(secret ? std::optional(file_.GetString(name)) : std::nullopt);
  }
  void Write(const std::string& name, const std::string& secret) override { file_.Set(name, secret); }
  void Remove(const std::string& name) override { file_.Remove(name); }

 private:
  platform::FileSettingsStore file_;
};

// HTTP is always replaced; the other services move to files only when a folder is given, and
// otherwise remain the in-memory ones.
platform::Services Replacing(platform::Services services, std::shared_ptr<platform::HttpClient> http,
                             const std::string& deviceFolder) {
  services.http = std::move(http);
  if (!deviceFolder.empty()) {
    const QDir folder(QString::fromStdString(deviceFolder));
    services.settings = std::make_shared<platform::FileSettingsStore>(folder.filePath("settings.json"));
    services.credentials = std::make_shared<FileCredentials>(folder.filePath("credentials.json"));
    services.community = std::make_shared<platform::LocalCommunity>(folder.filePath("community.json"));
  }
  return services;
}

}  // namespace

class Journey::CountedHttp : public platform::NetworkHttpClient {
 public:
  void Get(const std::string& url, std::chrono::milliseconds timeout, Done done) override {
    ++running;
    NetworkHttpClient::Get(url, timeout, [this, done = std::move(done)](const platform::HttpReply& reply) {
      // Counted down before `done` runs, so that a page requested inside it is counted by itself.
      --running;
      done(reply);
    });
  }

  int running = 0;
};

// Members initialise in the order the class declares them: the state file needs the temporary
// folder, the server needs the state file, and the installation needs the device and the HTTP
// client.
Journey::Journey(Graphics graphics, const std::string& folder)
    : UiDriver(graphics),
      stateFile_((folder.empty() ? ownFolder_.path().toStdString() : folder) + "/server.state"),
      server_(std::in_place, server::LocalServer::Options{.stateFile = stateFile_}),
      http_(std::make_shared<CountedHttp>()),
      withRealHttp_(Replacing(device.Services(), http_, folder)) {
  config.WebHost = server_->WebHost();
  config.CommunityGroup = "10203040";
}

// Leaves `server_` empty, which makes Server() throw; the password then selects the message.
Journey::Journey(Graphics graphics, ServerElsewhere server)
    : UiDriver(graphics),
      demoPassword_(std::move(server.demoPassword)),
      http_(std::make_shared<CountedHttp>()),
      withRealHttp_(Replacing(device.Services(), http_, {})) {
  config.WebHost = std::move(server.webHost);
  config.CommunityGroup = "10203040";
}

Journey::~Journey() = default;

server::LocalServer& Journey::Server() {
  if (!server_) throw Failure(demoPassword_.empty() ? "the server is stopped" : "the server is elsewhere");
  return *server_;
}

void Journey::StopServer() {
  // The ports must be read while the server still runs. Stopping twice throws in Server().
  const server::LocalServer::Options options{
      .stateFile = stateFile_, .gamePort = Server().GamePort(), .webPort = Server().WebPort()};
  stoppedOn_ = options;
  server_.reset();
}

void Journey::StartServer() {
  if (server_) return;
  server_.emplace(stoppedOn_);
}

void Journey::UseBlankMainScene() { ui::Scenes::Define<BlankScene>("MainScene"); }

LoginStart& Journey::Launch() {
  session_.emplace(config);
  // The link comes up over several frames; Settle then lets the start scene finish before it is
  // handed out.
  StepUntil([] { return GM::IsOnLinkOk; }, "the link");
  Settle();
  return StartScene();
}

void Journey::StartAsNewCompany(const std::string& name) {
  constexpr int kLogo = 3;
  Tap(Launch()._初次登录.Tap登录);
  FoundCompany(name, kLogo);
}

void Journey::StartAsEstablished() {
  config.IsDebug = true;
  config.TestUserName = server::LocalServer::kDemoUsername;
  if (demoPassword_.empty()) {
    config.TestPassword = "for-this-test-only";
    // The account has to exist before the session starts, because the client logs in with it by
    // itself.
    Server().CreateDemoAccount(config.TestPassword);
  } else {
    config.TestPassword = demoPassword_;
  }
  session_.emplace(config);
  AwaitMainScene();
}

void Journey::FoundCompany(const std::string& name, int logo) {
  // The window opens in response to server replies, so these must be dispatched first.
  Sync();
  Settle();
  // A null or different top window both give null here and fail below. A logo outside the list
  // throws from `at`.
  auto* window = dynamic_cast<NewCpyPanel*>(UIPanel::Top());
  if (!window) throw Failure("the creation window is not open");
  Tap(*window->logo选择列表.Rows().at(static_cast<std::size_t>(logo)));
  Type(window->_公司名称, name);
  Tap(window->_创建按钮);
  AwaitMainScene();
}

void Journey::AwaitMainScene() {
  StepUntil(&InMainScene, "the main scene");
  Sync();
}

void Journey::Sync() {
  // One frame first, so that requests caused by the last tap are sent before the queue is checked.
  Step();
  StepUntil([] { return !GM::Client || GM::Client->WaitingMessages() == 0; }, "the replies");
}

void Journey::Skip(double seconds) {
  WallClock::Advance(seconds);
  Sync();
}

void Journey::AwaitToasts() {
  constexpr float kLongestToast = 3.1F;
  Step(kLongestToast);
}

bool Journey::AwaitsNetwork() const {
  // A page still loading is enough to wait, whether or not there is a game connection yet.
  if (http_->running > 0) return true;
  // The local server greets, and then answers every request with one message.
  return GM::Client && GM::Client->IsConnected() &&
         GM::Client->MessagesReceived() <= GM::Client->RequestsSent();
}

void Journey::DeliverEvents() {
  // Real time, as the game clock stands still while this loop waits.
  const QDeadlineTimer limit(std::chrono::seconds(60));
  UiDriver::DeliverEvents();
  // Checked anew each round, since a delivered reply can start further requests.
  while (AwaitsNetwork()) {
    if (limit.hasExpired()) throw Failure("the server did not answer");
    std::this_thread::yield();
    UiDriver::DeliverEvents();
  }
}

// The reference cast throws std::bad_cast for another scene.
LoginStart& StartScene() { return dynamic_cast<LoginStart&>(*GameScene::Current()); }

bool InMainScene() { return GameScene::Current() && GameScene::Current()->Name() == "MainScene"; }

}  // namespace game::test
