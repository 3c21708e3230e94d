#pragma once

#include "localserver/rules/Turn.h"
#include "localserver/state/Store.h"
#include "proto/Msg.h"

namespace game::server {

/// What the server remembers of one connection.
struct Session {
  int userId = 0;  ///< 0 until a login or a registration succeeds.
  bool hasLoadedData = false;
};

/// One request being answered. A handler changes `player` and throws a Refusal to turn the request down. The
/// reply then gets every record that differs from `known`, so to send records again, a handler takes them out
/// of `known`.
struct Call : Turn {
  const Msg& request;
  Msg& reply;
  Player& known;
  Session& session;
  const Store& store;
  const std::string& downloadPage;

  /// One of the request's `Nums`.
  int Argument(std::size_t index) const {
    Require(index < request.Nums.size(), ErrorMsg::参数错误);
    return request.Nums[index];
  }

  wire::Building& OwnBuilding(int id) const {
    return Existing(player.buildings.Find(id), ErrorMsg::建筑不存在);
  }
};

}  // namespace game::server
