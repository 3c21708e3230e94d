/*
 * Takes a real client through connecting to a loopback server, asking for mail, caching the reply
 * and closing.
 */
#include <gmock/gmock.h>

#include "account/model/UserSet.h"
#include "core/GameClient.h"
#include "shell/AllCfg.h"
#include "shell/GM.h"
#include "social/model/Mail.h"
#include "support/Caches.h"

namespace game {
namespace {

TEST(GMClient, ConnectsWhereAllCfgSaysAndCachesEveryTable) {
  test::LoopbackPeer server;
  GM::CreateClient();
  // The socket is opened by InitSocket, so the port has to be set before that call.
  AllCfg::Port = server.Address().port;
  GM::Client->InitSocket();

  Mail::SendLoadAll();
  EXPECT_EQ(server.Receive(), Msg(Cmd::MailLoadAll));
  server.Send(test::MsgWith(Cmd::MailLoadAll, wire::Mail{.Id = 3, .Title = "欢迎"}, wire::UserSet{.Id = 4}));
  test::Await([] { return GM::Client->WaitingMessages() > 0; });
  // The reply waits in a queue until this call handles it; the user settings it carries are cached
  // too, although the command was for mail.
  GM::Client->UpdatePing();
  EXPECT_EQ(Mail::Get(3)->Title, "欢迎");
  EXPECT_TRUE(UserSet::Get(4));

  GM::Close();
  EXPECT_FALSE(GM::Client);
  EXPECT_FALSE(server.Receive());
}

}  // namespace
}  // namespace game
