/*
 * Puts messages and the time into the game's own stores; both message paths enrol the record
 * tables first, sparing tests that step.
 */
#include "support/Caches.h"

#include "base/WallClock.h"
#include "core/DataStore.h"
#include "core/GameClient.h"
#include "shell/GT.h"
#include "shell/Records.h"

namespace game::test {

void Deliver(Msg msg) {
  EnrolRecordTables();
  GameClient::Dispatch(msg);
}

void Store(const Msg& msg) {
  EnrolRecordTables();
  DBTables::OnReceive(msg);
}

void SetGameTime(int seconds) {
  WallClock::Freeze(seconds);
  GT::SetServerSeconds(seconds);
}

}  // namespace game::test
