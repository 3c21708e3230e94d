#pragma once

#include <string>

#include "base/Failure.h"
#include "localserver/state/Player.h"
#include "localserver/world/World.h"
#include "proto/ErrorMsg.h"

namespace game::server {

/// What every rule works on: one player at one game second. Nothing runs between turns; whatever has come due
/// is worked out from the clock when it is next looked at.
struct Turn {
  Player& player;
  int now;
};

/// Thrown to turn a request down. The player that the request worked on is a copy, which is then dropped.
class Refusal : public Failure {
 public:
  explicit Refusal(ErrorMsg code) : Failure(ErrorText(static_cast<int>(code))), code_(code) {}

  /// For a reason that has no error code.
  explicit Refusal(const std::string& text) : Failure(text) {}

  ErrorMsg Code() const { return code_; }

 private:
  ErrorMsg code_ = ErrorMsg::空;
};

template <class Reason>
void Require(bool condition, const Reason& otherwise) {
  if (!condition) throw Refusal(otherwise);
}

template <class Record, class Reason>
Record& Existing(Record* record, const Reason& otherwise) {
  if (!record) throw Refusal(otherwise);
  return *record;
}

/// The map's entry for a key that came with a request.
template <class Map, class Reason>
const auto& Existing(const Map& map, const typename Map::key_type& key, const Reason& otherwise) {
  const auto found = map.find(key);
  if (found == map.end()) throw Refusal(otherwise);
  return found->second;
}

}  // namespace game::server
