/*
 * Feeds replies to the dispatch of Requests and compares the names of the handlers that ran, in
 * order, with those expected. Handlers made by Note and NoteReply record their name when called,
 * CallsOn gives the names for one message, and `log` gathers lines over a whole test. The windows
 * first, second and third own most handlers, and their `open` flag decides whether a plain handler
 * is called. Since the tables of handlers are static, a handler added early in a test still takes
 * part in its later replies.
 */
#include "core/CoreTest.h"
#include "core/GameClient.h"

namespace game {
namespace {

using test::MsgWith;
using testing::ElementsAre;
using testing::IsEmpty;

class DispatchTest : public test::CoreTest {
 protected:
  // The order of adding differs from that of calling on purpose: "anything" is added first and
  // runs last, and "told" is added before "reply" but runs after it.
  void ListenToEverything() {
    Requests::AddListener(Cmd::LoadAnything, Note(first, "anything"));
    Requests::AddListener(Cmd::BankAdd, Note(first, "told"));
    Requests::AddListener(Cmd::BankAdd, NoteReply(second, "reply"));
    Requests::AddListenerErr(Cmd::BankAdd, NoteReply(third, "own error"));
    Requests::AddListener(Cmd::ErrorMsg, NoteReply(first, "any error"));
    Bank::DMgr.AddListener(DCmd::DataLoad, Note(first, "data"));
  }

  // Takes a copy, so the shared const replies can be passed in and stay accepted ones.
  static Msg Refused(Msg msg) {
    msg.Param = Param::Error;
    return msg;
  }

  const Msg reply{Cmd::BankAdd};
  const Msg replyWithTable = MsgWith(Cmd::BankAdd, wire::Bank{.Id = 1});
};

TEST_F(DispatchTest, TablesComeFirstThenTheHandlersThenLoadAnything) {
  ListenToEverything();
  EXPECT_THAT(CallsOn(replyWithTable), ElementsAre("data", "reply", "told", "anything"));
  EXPECT_THAT(CallsOn(reply), ElementsAre("reply", "told"));
  EXPECT_THAT(log.Lines(), IsEmpty());

  // Login has no handler of its own here. LoadAnything runs but does not count as one, so the
  // missing handler is still logged.
  EXPECT_THAT(CallsOn(MsgWith(Cmd::Login)), ElementsAre("anything"));
  EXPECT_THAT(log.Lines(), ElementsAre("无回调:[Login]"));
}

TEST_F(DispatchTest, AnErrorReplyGoesToTheErrorHandlersOnly) {
  ListenToEverything();
  // A closed window misses plain replies, but its error handler is called all the same: "own
  // error" stays in the list.
  third.open = false;
  EXPECT_THAT(CallsOn(Refused(replyWithTable)), ElementsAre("data", "any error", "own error", "anything"));

  // Takes the message by reference and fills in its text. The logged line shows that text, so it
  // is written after the error handlers have run.
  Requests::AddListener(Cmd::ErrorMsg, {kStatic, [](Msg& msg) { msg.Message = "现金不足"; }});
  tap.Reply(Refused(reply));
  EXPECT_EQ(log.Lines().back(), R"(ErrEvents:{"Cmd":"BankAdd","Param":"Error","Message":"现金不足"})");
}

TEST_F(DispatchTest, AFailingErrorHandlerEndsTheDispatchButStays) {
  ListenToEverything();
  Requests::AddListenerErr(Cmd::BankAdd, {kStatic, [](const Msg&) { throw Failure("broken"); }});
  Msg refusal = Refused(replyWithTable);
  // Gives the failure's log, which prints the message, something that it must leave out.
  refusal.LoginMessage = {.Password = "secret"};
  EXPECT_THAT(CallsOn(refusal), ElementsAre("data", "any error"));
  // The same again: the handler that threw was not dropped. The table's row was stored before the
  // failure, so Bank::Get(1) finds it.
  EXPECT_THAT(CallsOn(refusal), ElementsAre("data", "any error"));
  EXPECT_TRUE(Bank::Get(1));
  for (const char* line : {"回调错误:BankAdd]=>{", "错误信息:broken", "错误堆栈:"})
    EXPECT_EQ(log.Count(line), 2) << line;
  EXPECT_FALSE(log.Has("secret"));
}

TEST_F(DispatchTest, AClassHasOneHandlerAndKeepsItsPlace) {
  const test::Window<1> secondRow;
  // Gives second's class its place ahead of first's, though under another command; hence "second"
  // comes before "second row" below.
  Requests::AddListener(Cmd::Login, NoteReply(second, "other command"));
  Requests::AddListener(Cmd::BankAdd, NoteReply(first, "first row"));
  Requests::AddListener(Cmd::BankAdd, NoteReply(second, "second"));
  // Another object of first's class, so it replaces "first row" rather than joining it.
  Requests::AddListener(Cmd::BankAdd, NoteReply(secondRow, "second row"));
  EXPECT_THAT(CallsOn(reply), ElementsAre("second", "second row"));

  Requests::RemoveAllListener(&second);
  // The place that second left goes to third, the next new class, so "third" comes before "second
  // row".
  Requests::AddListener(Cmd::BankAdd, NoteReply(third, "third"));
  EXPECT_THAT(CallsOn(reply), ElementsAre("third", "second row"));
  EXPECT_THAT(CallsOn(Msg(Cmd::Login)), IsEmpty());
}

TEST_F(DispatchTest, AClosedWindowIsSkippedUntilItOpensAgain) {
  Requests::SendMsg(Cmd::BankAdd, 1, NoteReply(first, "window"));
  first.open = false;
  EXPECT_THAT(CallsOn(reply), IsEmpty());
  EXPECT_THAT(log.Lines(),
              ElementsAre(testing::StartsWith("当前页面已关闭:Window<1>:BankAdd:"), "无回调:[BankAdd]"));
  first.open = true;
  EXPECT_THAT(CallsOn(reply), ElementsAre("window"));
  // Unlike a handler of SendMsgOnce, one of SendMsg stays after its reply.
  EXPECT_THAT(CallsOn(reply), ElementsAre("window"));
}

TEST_F(DispatchTest, HandlersThatFailOrLoseTheirOwnerAreDropped) {
  auto row = std::make_unique<test::Window<4>>();
  Requests::AddListener(Cmd::BankAdd, {&first, [](const Msg&) { throw Failure("broken"); }});
  Requests::AddListener(Cmd::BankAdd, NoteReply(*row, "row"));
  Requests::AddListenerErr(Cmd::BankAdd, NoteReply(*row, "row's error"));
  EXPECT_THAT(CallsOn(reply), ElementsAre("row"));

  row.reset();
  EXPECT_THAT(CallsOn(reply), IsEmpty());
  // "broken" is logged once over two replies: the throwing handler was dropped after the first,
  // while the walk went on to "row".
  EXPECT_THAT(log.Lines(), ElementsAre("broken", "无回调:[BankAdd]"));
  EXPECT_THAT(CallsOn(Refused(reply)), IsEmpty());
}

TEST_F(DispatchTest, HandlersMayChangeTheTablesDuringTheWalk) {
  Requests::AddListener(Cmd::BankAdd, {&first, [this](const Msg&) {
                                         Requests::RemoveAllListener(&second);
                                         Requests::AddListener(Cmd::BankAdd, NoteReply(third, "added"));
                                         Requests::AddListener(Cmd::BankAdd, NoteReply(first, "replacement"));
                                       }});
  Requests::AddListener(Cmd::BankAdd, NoteReply(second, "removed"));
  // The running handler notes nothing, "removed" is gone before its turn, and the two handlers
  // added wait for the next reply.
  EXPECT_THAT(CallsOn(reply), IsEmpty());
  // first keeps its place although its replacement was added last; third has taken second's.
  EXPECT_THAT(CallsOn(reply), ElementsAre("replacement", "added"));
}

TEST_F(DispatchTest, ARunOnceHandlerGoesWithTheNextReplyWhateverItSays) {
  Requests::AddListener(Cmd::BankAdd, Note(first, "lasting"));
  const auto send = [this] { Requests::SendMsgOnce(Cmd::BankAdd, {}, Note(first, "once")); };

  send();
  // A reply to another command leaves the run-once handler waiting.
  EXPECT_THAT(CallsOn(Msg(Cmd::Login)), IsEmpty());
  EXPECT_THAT(CallsOn(reply), ElementsAre("lasting", "once"));
  EXPECT_THAT(CallsOn(reply), ElementsAre("lasting"));

  // A refusal of the command or a refused LinkErr uses the handler up as well, so a later BankAdd
  // reply finds only "lasting".
  for (const Msg& end : {Refused(reply), Refused(Msg(Cmd::LinkErr))}) {
    send();
    tap.Reply(end);
    EXPECT_THAT(CallsOn(reply), ElementsAre("lasting")) << end.ToString();
  }

  send();
  // The reply uses up the handler even while its window is closed; reopening does not bring it
  // back.
  first.open = false;
  EXPECT_THAT(CallsOn(reply), IsEmpty());
  first.open = true;
  EXPECT_THAT(CallsOn(reply), ElementsAre("lasting"));
}

TEST_F(DispatchTest, ARunOnceHandlerWaitsOnlyForARequestThatLeft) {
  // The byte 0xFF is never valid in UTF-8. This request does not leave, so its handler must not
  // wait for somebody else's reply.
  Requests::SendMsgOnce(Cmd::BankAdd, {.Message = "\xFF"}, Note(first, "never sent"));
  // Sends the same command from within its own reply. The follow-up must outlive the clearing of
  // the handler that is running, and answer only the next reply.
  Requests::SendMsgOnce(
      Cmd::BankAdd, {},
      {&second, [this] { Requests::SendMsgOnce(Cmd::BankAdd, {}, Note(second, "follow-up")); }});
  EXPECT_THAT(CallsOn(reply), IsEmpty());
  EXPECT_THAT(CallsOn(reply), ElementsAre("follow-up"));
}

TEST_F(DispatchTest, WithoutAClientARequestOnlyRegistersItsHandler) {
  auto client = std::move(Requests::Client);
  Requests::SendMsgS(Cmd::BankAdd, "text", NoteReply(first, "reply"));
  EXPECT_FALSE(Requests::AddListener(Cmd::Login, Note(first, "login")));
  Requests::Client = std::move(client);

  // The request made without a client was not queued to be sent later.
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
  EXPECT_THAT(CallsOn(reply), ElementsAre("reply"));
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(DispatchTest, AHandlerMayDestroyTheClient) {
  // The client goes in the middle of its own dispatch, which must still reach the LoadAnything
  // handlers.
  Requests::AddListener(Cmd::BankAdd, {kStatic, [] { Requests::Client.reset(); }});
  Requests::AddListener(Cmd::LoadAnything, Note(first, "anything"));
  EXPECT_THAT(CallsOn(replyWithTable), ElementsAre("anything"));
}

}  // namespace
}  // namespace game
