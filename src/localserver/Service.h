#pragma once

#include <functional>
#include <string>

#include "localserver/features/Call.h"

namespace game::server {

/// The game server without its sockets: a request goes in and its reply comes out. A request either happens
/// whole and is saved before it is answered, or is refused and changes nothing.
class Service {
 public:
  /// Throws a Failure when the state file cannot be used.
  Service(const std::string& stateFile, std::function<int()> clock, std::string downloadPage);

  /// What a new connection is told first.
  Msg Greeting() const;

  Msg Answer(Session& session, const Msg& request);

  /// See LocalServer::CreateDemoAccount.
  void CreateDemoAccount(const std::string& password);

 private:
  Msg Carry(Session& session, const Msg& request);

  Store store_;
  std::function<int()> clock_;
  std::string downloadPage_;
};

Msg ErrorReply(Cmd cmd, const Refusal& refusal);

}  // namespace game::server
