/*
 * Drives a real GameClient over a loopback socket and checks framing, pings, the queue limit,
 * failures and threading. Incoming messages are queued in the background, and UpdatePing, called
 * once a frame, hands one of them to its handlers. Tests therefore wait for the queue with
 * AwaitMessages before they call Frame. A lost connection arrives as a LinkErr message through
 * that same queue, behind the messages already waiting, while a failed connect calls the handler
 * directly.
 */
#include <thread>

#include "base/Format.h"
#include "base/WallClock.h"
#include "core/CoreTest.h"
#include "core/GameClient.h"

namespace game {
namespace {

using namespace std::string_literals;
using test::Await;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ConnectionTest : public test::CoreTest {
 protected:
  ConnectionTest() {
    // The ping interval is measured in this time, so it passes only when a test advances it.
    WallClock::Freeze(0);
    GameClient::AddListenerErr(Cmd::LinkErr,
                               {&first, [this](const Msg& msg) { linkErrors.push_back(msg.Param); }});
    GameClient::AddListener(Cmd::BuildAct, {&first, [this](const Msg& msg) { received.push_back(msg.Num); }});
  }

  static Msg Numbered(int number) { return wire::Msg{.Cmd = Cmd::BuildAct, .Num = number}; }

  void AwaitMessages(std::size_t count) {
    Await([&] { return client.WaitingMessages() >= count; });
  }

  void Frame() { client.UpdatePing(); }

  /// How many Pings the next frame sends.
  int PingsOfAFrame() {
    Frame();
    // This message marks the end of the frame's output, so that Receive does not wait for a ping
    // that never comes. It also counts as a request and restarts the ten seconds.
    client.SendMsg(Numbered(0));
    int pings = 0;
    while (tap.peer.Receive().value().Cmd == Cmd::Ping) ++pings;
    return pings;
  }

  // The base class is built first, so its tap and client exist by the time this reference is
  // bound.
  GameClient& client = *Requests::Client;
  std::vector<Param> linkErrors;
  std::vector<int> received;
};

TEST_F(ConnectionTest, DispatchesOneMessageAFrameAndNoPings) {
  tap.peer.Send(Numbered(1));
  // Two bare headers with lengths 0 and -1. Both are passed over, and the stream stays in step for
  // what follows.
  tap.peer.SendBytes("\0\0\0\0\xFF\xFF\xFF\xFF"s);
  // A ping neither enters the queue nor has its content applied, which is why Bank 1 is missing at
  // the end.
  tap.peer.Send(test::MsgWith(Cmd::Ping, wire::Bank{.Id = 1}));
  // Sent byte by byte, so the reader has to put both header and body together from pieces.
  for (const char byte : PackUtils<Msg>::_ToBytes(Numbered(2))) tap.peer.SendBytes({&byte, 1});
  AwaitMessages(2);

  Frame();
  EXPECT_THAT(received, ElementsAre(1));
  Frame();
  EXPECT_THAT(received, ElementsAre(1, 2));
  EXPECT_EQ(client.WaitingMessages(), 0U);
  EXPECT_FALSE(Bank::Get(1));
}

TEST_F(ConnectionTest, PingsAfterTenSilentSecondsOnceTheQueueIsEmpty) {
  EXPECT_EQ(PingsOfAFrame(), 1);
  WallClock::Advance(9.5);
  EXPECT_EQ(PingsOfAFrame(), 0);
  // It is now 19 seconds since the ping but 9.5 since the marker that PingsOfAFrame sent.
  WallClock::Advance(9.5);
  EXPECT_EQ(PingsOfAFrame(), 0) << "any request counts as a sign of life";

  WallClock::Advance(10.5);
  // The ten seconds are over, but the frame that hands out a waiting message sends no ping.
  tap.peer.Send(Numbered(1));
  AwaitMessages(1);
  EXPECT_EQ(PingsOfAFrame(), 0);

  WallClock::Freeze(-100'000);
  WallClock::Advance(10.5);
  EXPECT_EQ(PingsOfAFrame(), 1) << "setting the device's clock back changes nothing";
}

TEST_F(ConnectionTest, TheMessageAfter5001WaitingOnesEndsTheConnection) {
  constexpr int kAllowed = 5001;
  std::string burst;
  // The empty frame before each message must not count towards the limit.
  for (int i = 1; i <= kAllowed + 1; ++i) burst += "\0\0\0\0"s + PackUtils<Msg>::_ToBytes(Numbered(i));
  tap.peer.SendBytes(burst);
  // The last entry waiting is the LinkErr, in place of message 5002. The 5001 messages before it
  // are still delivered, one a frame.
  AwaitMessages(kAllowed + 1);
  EXPECT_THAT(log.Lines(), ElementsAre("消息堆积过多!", "网络链接中断!"));

  for (int i = 0; i < kAllowed; ++i) Frame();
  EXPECT_EQ(received.back(), kAllowed);
  EXPECT_THAT(linkErrors, IsEmpty());
  Frame();
  EXPECT_THAT(linkErrors, ElementsAre(Param::Error));
}

TEST_F(ConnectionTest, BadInputEndsTheConnectionAndLeavesTheCachesAlone) {
  tap.Reply(test::MsgWith(Cmd::BuildAct, wire::Bank{.Id = 1}));
  // Applied, this message would empty the Bank cache. Several cases carry it ahead of the broken
  // part, so Bank 1 surviving shows that nothing of a bad frame is applied.
  const std::string emptying = test::MsgWith(Cmd::BankLoadAll).Msg2Bytes();
  const struct {
    const char* name;
    std::string bytes;
    std::vector<testing::Matcher<std::string>> lines;
  } cases[] = {
      {"closed", "", {"链接错误:0/4", "链接断开", "网络链接中断!"}},
      {"cut in the header", "\1\0"s, {"链接错误:2/4", "链接断开", "网络链接中断!"}},
      {"cut in the body", "\x20\0\0\0"s + emptying, {"链接断开", "网络链接中断!"}},
      {"oversized", "\xFF\xFF\xFF\x7F", {StartsWith("链接错误:"), "网络链接中断!"}},
      {"malformed", frame::Wrap(emptying + "\x22\x7F"), {StartsWith("链接错误:"), "网络链接中断!"}},
      {"not UTF-8", frame::Wrap(emptying + "\x22\1\xFF"), {StartsWith("链接错误:"), "网络链接中断!"}},
      {"nested without end",
       frame::Wrap(std::string(20'000, '\x4B')),
       {StartsWith("链接错误:"), "网络链接中断!"}},
  };
  for (const auto& [name, bytes, lines] : cases) {
    SCOPED_TRACE(name);
    const test::LogCapture caseLog;
    tap.peer.SendBytes(bytes);
    tap.peer.Drop();
    AwaitMessages(1);
    EXPECT_THAT(caseLog.Lines(), testing::ElementsAreArray(lines));
    Frame();
    // Taking the list leaves it empty for the next case, and InitSocket below connects anew, since
    // each case ends its connection.
    EXPECT_THAT(std::exchange(linkErrors, {}), ElementsAre(Param::Error));
    EXPECT_TRUE(Bank::Get(1));
    client.InitSocket();
  }
  tap.Reply(Numbered(7));
  EXPECT_EQ(received.back(), 7);
}

TEST_F(ConnectionTest, AFailedConnectCallsTheLinkErrHandlerAtOnce) {
  const int port = tap.peer.Address().port;
  client.InitSocket("nowhere", 1);
  EXPECT_THAT(log.Lines(), IsEmpty()) << "while connected, connecting does nothing";

  client.OffLine();
  EXPECT_FALSE(client.SendMsg(Numbered(1)));
  EXPECT_TRUE(log.Has("已经断开链接,需要重新链接!"));

  client.InitSocket("localhost");
  // Cut to 16 bits this would be the port the peer listens on, so the connect fails only if the
  // range is checked.
  client.InitSocket({}, port + 65'536);
  tap.peer.StopListening();
  client.InitSocket();
  // A failed connect reports Param::Success without a Frame, unlike the Param::Error of a
  // connection that was lost.
  EXPECT_THAT(linkErrors, ElementsAre(Param::Success, Param::Success, Param::Success));
  EXPECT_TRUE(log.Has(Format("链接失败,localhost,{0}", port)));
  EXPECT_TRUE(log.Has(Format("链接失败,127.0.0.1,{0}", port)));
  EXPECT_FALSE(client.IsConnected());
}

TEST_F(ConnectionTest, AMessageThatCannotBeEncodedFailsAndTheConnectionGoesOn) {
  // The name is not valid UTF-8 and cannot be encoded. The failed message is logged, but the
  // password in it must not be.
  EXPECT_FALSE(client.SendMsg(wire::Msg{.Cmd = Cmd::Login, .LoginMessage = LoginMessage{"\xC0", "secret"}}));
  EXPECT_THAT(log.Lines(), ElementsAre(StartsWith("_ToBytes Error:"), testing::_,
                                       StartsWith(R"(发送失败:{"Cmd":"Login")")));
  EXPECT_FALSE(log.Has("secret"));

  EXPECT_TRUE(client.SendMsg(Numbered(1)));
  EXPECT_EQ(tap.TakeRequest(), Numbered(1));
}

TEST_F(ConnectionTest, AFrameLargerThanTheSocketsBufferIsWrittenWholeOrEndsTheConnection) {
  const Msg large = wire::Msg{.Cmd = Cmd::SearchName, .Message = std::string(16 << 20, 'x')};
  {
    // The peer has to read while the client writes, because 16 MiB do not fit into the socket's
    // buffers. The block ends by joining the thread, before the next one uses the same peer.
    const std::jthread server([&] { EXPECT_TRUE(tap.peer.Receive() == large); });
    EXPECT_TRUE(client.SendMsg(large));
  }
  const std::jthread server([&] {
    tap.peer.Receive();
    tap.peer.Drop();
  });
  // Lets the peer's Receive return, after which it drops the connection while the large frame is
  // being written.
  client.SendMsg(Numbered(1));
  // The command whose text is not logged, to spare the log 16 MiB.
  EXPECT_FALSE(client.SendMsg(wire::Msg{.Cmd = Cmd::UserModify, .Message = large.Message}));
  AwaitMessages(1);
  Frame();
  EXPECT_THAT(linkErrors, ElementsAre(Param::Error));
}

// Above all a test for ThreadSanitizer.
TEST_F(ConnectionTest, ConnectingSendingAndClosingMayRace) {
  constexpr int kRounds = 300;
  test::LoopbackPeer peer;
  const std::jthread server([&peer] {
    for (int round = 0; round < kRounds; ++round) {
      // The client may be gone at any point.
      Guarded([&] {
        for (int i = 0; i < round % 4; ++i) peer.Send(Numbered(i));
        if (round % 2 == 0) peer.Receive();
      });
      // Stands outside Guarded, so that the connection is dropped in each round, even when sending
      // or receiving failed.
      peer.Drop();
    }
  });

  // Declared after the peer and the thread, so it is destroyed before them.
  std::optional<GameClient> racer;
  for (int round = 0; round < kRounds; ++round) {
    if (!racer) racer.emplace([&peer] { return peer.Address(); });
    racer->InitSocket();
    for (int i = 0; i < 5; ++i) {
      racer->SendMsg(Numbered(i));
      racer->UpdatePing();
    }
    if (round % 3 == 0) {
      // Every third round closes by destroying the client, the others by OffLine, so both ways out
      // race with the peer's drop.
      racer.reset();
    } else {
      racer->OffLine();
    }
  }
  racer.reset();
  // However a connection ends, and whichever side ends it, its end is logged exactly once.
  EXPECT_EQ(log.Count("网络链接中断!"), kRounds);
}

}  // namespace
}  // namespace game
