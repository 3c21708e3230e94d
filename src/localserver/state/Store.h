#pragma once

#include <QLockFile>
#include <QString>

#include <functional>
#include <map>

#include "base/Failure.h"
#include "localserver/state/Player.h"

namespace game::server {

/// The state file could not be written.
class SaveFailure : public Failure {
 public:
  using Failure::Failure;
};

/// All players, in memory and in the state file. The two never differ.
class Store {
 public:
  /// Reads the file, or makes it. Throws a Failure, and leaves the file alone, when it is damaged, cannot be
  /// written or belongs to a running server.
  explicit Store(const std::string& path);

  const Player* Find(int userId) const;
  const Player* FindIf(const std::function<bool(const Player&)>& matches) const;
  int NextUserId() const;

  /// Adds or replaces a player. When this returns the player is on the disk; when it throws a SaveFailure
  /// nothing has changed.
  void Commit(const Player& player);

 private:
  void Lock();
  void Read();
  void Write(const std::map<int, QByteArray>& serialised) const;

  QString path_;
  QLockFile lock_;
  std::map<int, Player> players_;
  /// Kept so that a commit serialises only the player that changed.
  std::map<int, QByteArray> serialised_;
};

}  // namespace game::server
