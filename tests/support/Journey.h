#pragma once

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

#include "app/Session.h"
#include "localserver/LocalServer.h"
#include "support/FakePlatform.h"
#include "support/UiDriver.h"

namespace game {
class LoginStart;
}

namespace game::test {

/// The real client against the real local server, in one process and on one stopped clock.
///
/// The network takes no game time: after each frame the driver waits until whatever was asked has arrived.
/// The client still dispatches only one message per frame, so call Sync or Settle before looking at the
/// results.
class Journey : public UiDriver {
 public:
  /// The server keeps its state in `folder`, and the device there what it keeps across a restart: its
  /// settings, the saved login and the community user. By default the server's state is in a folder that ends
  /// with the journey, and the device is `device`.
  explicit Journey(Graphics graphics = Graphics::Software, const std::string& folder = {});

  /// A server of another process, which has the demo account with that password.
  struct ServerElsewhere {
    std::string webHost;
    std::string demoPassword;
  };

  /// Plays against a server of another process, which this journey can neither stop nor look into: Server
  /// throws.
  Journey(Graphics graphics, ServerElsewhere server);
  ~Journey() override;

  /// Puts an empty scene in the city's place: quicker for a test that only opens windows. Call it first.
  static void UseBlankMainScene();

  // Begin with one of these three.

  /// Starts the game, and returns once the server is linked and a way of logging in is offered.
  LoginStart& Launch();

  /// Logs in through the platform and founds a company, by taps. Returns in the main scene.
  void StartAsNewCompany(const std::string& name = "晨光实业");

  /// Logs in to the established company through debug mode. Returns in the main scene.
  void StartAsEstablished();

  /// Fills in the open creation window and goes on to the main scene.
  void FoundCompany(const std::string& name, int logo);

  /// Runs frames until the main scene is shown and has what it asked for.
  void AwaitMainScene();

  /// Runs frames until every reply has been dispatched, those to follow-up requests included.
  void Sync();

  /// Lets time pass for client and server at once, without running its frames; then Sync.
  void Skip(double seconds);

  /// Runs frames until the toasts that are up have gone.
  void AwaitToasts();

  /// Throws while the server is stopped.
  server::LocalServer& Server();

  /// Ends the server as a crash would: its connections close and nothing answers on its ports.
  void StopServer();

  /// Starts the server again on the same ports and state.
  void StartServer();
  bool IsServerRunning() const { return server_.has_value(); }

  /// Where the server keeps its state.
  const std::string& StateFile() const { return stateFile_; }

  /// The device that the game runs on. Its `http` is not used: pages really come from the server. Nor, with a
  /// folder, are its settings, credentials and community.
  FakePlatform device;

  /// Changes count until the game is started.
  AppConfig config;

 protected:
  void DeliverEvents() override;

 private:
  class CountedHttp;

  bool AwaitsNetwork() const;

  QTemporaryDir ownFolder_;
  std::string stateFile_;
  std::optional<server::LocalServer> server_;
  /// Of the demo account, when the server is elsewhere.
  std::string demoPassword_;
  /// What StartServer starts again.
  server::LocalServer::Options stoppedOn_;
  std::shared_ptr<CountedHttp> http_;
  platform::Installation withRealHttp_;
  std::optional<Session> session_;
};

/// The start scene. Throws while another is shown.
LoginStart& StartScene();

bool InMainScene();

}  // namespace game::test
