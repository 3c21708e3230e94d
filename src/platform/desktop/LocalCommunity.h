#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include "platform/Community.h"

namespace game::platform {

/// The community platform of a desktop: one user, kept in a file that only its owner can read.
///
/// The first login makes the user, with a random id. Logging out keeps that id, and a damaged file
/// fails every operation and is left alone: the id is the only way back to the player's company.
class LocalCommunity : public Community {
 public:
  explicit LocalCommunity(QString path);

  void Initialise(const CommunityConfig& config) override;
  void SetLogHandler(LogHandler handler) override;
  void GetCurrentUser(Done<MaybeUser> done) override;
  void Login(Done<MaybeUser> done) override;
  void Logout(Done<> done) override;
  void SaveUser(const CommunityUser& user, Done<> done) override;
  void UpdateStatistics(const CommunityUser& user, const Statistics& statistics, Done<> done) override;
  void QueryAround(const CommunityUser& user, const LeaderboardQuery& query, Done<Entries> done) override;
  void SetPageEventHandler(PageEventHandler handler) override;
  void FetchNotifications() override;
  void SaveObject(const CloudObject& object, Done<> done) override;

 private:
  /// Runs `operation` on the file's content, saves what it changed and reports to `done` later.
  template <class T, class Operation>
  void Run(Done<T> done, Operation operation);

  QString path_;
  LogHandler log_;
  PageEventHandler pageEvent_;
  QObject context_;
};

}  // namespace game::platform
