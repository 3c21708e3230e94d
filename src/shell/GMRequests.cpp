/*
 * Creates and ends the client, and queues actions that wait for data.
 */
#include "core/GameClient.h"
#include "shell/AllCfg.h"
#include "shell/GM.h"
#include "shell/Records.h"

namespace game {

ConcurrentQueue<Action<>> GM::ActionList;

void GM::CreateClient() {
  EnrolRecordTables();
  // Address and port are read when the lambda is called, not here.
  Client = std::make_unique<GameClient>([] { return Endpoint{AllCfg::IP(), AllCfg::Port}; });
}

void GM::Close() {
  if (Client) Client->OffLine();
  Client.reset();
}

void GM::ActionOnLoadData(Action<> act) { ActionList.Push(std::move(act)); }

}  // namespace game
