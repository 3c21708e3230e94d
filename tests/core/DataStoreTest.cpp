/*
 * Checks how arriving messages change the cached tables, which events follow and which handlers
 * hear them. Tests build a message with a container of records, pass it to tap.Reply and look at
 * Bank, Mail or Market afterwards. A table first stores and deletes records and then raises its
 * events, before the next table takes its turn. Cached records are replaced as whole objects, so a
 * reference taken earlier keeps its old values.
 */
#include "core/CoreTest.h"

namespace game {
namespace {

using test::MsgWith;
using testing::ElementsAre;
using testing::IsEmpty;

class DataStoreTest : public test::CoreTest {
 protected:
  static Msg Banks(Cmd cmd, const std::vector<int>& stored, const std::vector<int>& deleted = {}) {
    // MsgWith gives the message a container even without records, whereas a plain Msg(cmd) has
    // none. The tables treat the two differently.
    Msg msg = MsgWith(cmd);
    for (const int id : stored) Put(msg, wire::Bank{.Id = id});
    msg.DBTables->BankIds = deleted;
    return msg;
  }

  static std::vector<int> CachedIds() {
    std::vector<int> ids;
    for (const Ref<Bank>& bank : Bank::GetAll()) ids.push_back(bank->Id);
    return ids;
  }
};

TEST_F(DataStoreTest, KeepsArrivalOrderAndReusesThePlaceFreedLast) {
  tap.Reply(Banks(Cmd::LoadData, {50, 10, 40, 20, 30}));
  EXPECT_THAT(CachedIds(), ElementsAre(50, 10, 40, 20, 30));

  // This frees the second place and then the fourth; the unknown id 99 is ignored. Of the records
  // loaded next, 30 keeps its place, 1 takes the fourth, 2 the second, and 3 goes to the end.
  tap.Reply(Banks(Cmd::BankDel, {}, {10, 20, 99}));
  tap.Reply(Banks(Cmd::BankLoad, {30, 1, 2, 3}));
  EXPECT_THAT(CachedIds(), ElementsAre(50, 2, 40, 1, 30, 3));

  tap.Reply(Banks(Cmd::BankDel, {}, {50}));
  // Deletions are applied after the records, so 7 is gone although the same message brings it. A
  // load of all starts a new order and does not fill the place that 50 left.
  tap.Reply(Banks(Cmd::BankLoadAll, {8, 7, 6}, {7}));
  EXPECT_THAT(CachedIds(), ElementsAre(8, 6));

  tap.Reply(Msg(Cmd::BankLoadAll));
  EXPECT_THAT(CachedIds(), ElementsAre(8, 6)) << "a message without a container changes nothing";
}

TEST_F(DataStoreTest, ANewerRecordIsANewObjectUnderItsOwnId) {
  Msg msg = MsgWith(Cmd::LoadData);
  // The key in the message is 0, but the record is cached under its own id 17.
  msg.DBTables->Banks.Add(0, {.Id = 17, .Money = 1});
  tap.Reply(msg);
  const Ref<Bank> held = Bank::Get(17);
  held->seen = true;
  EXPECT_FALSE(Bank::Get(0));

  const Msg newer = MsgWith(Cmd::BankModify, wire::Bank{.Id = 17, .Money = 2});
  tap.Reply(newer);
  EXPECT_EQ(held->Money, 1);
  EXPECT_EQ(Bank::Get(17)->Money, 2);
  EXPECT_FALSE(Bank::Get(17)->seen);

  EXPECT_EQ(Bank::GetByMsg(newer), Bank::Get(17));
  // GetByMsg reads the record from the message itself, so the old message still gives Money 1
  // after the cache has moved on.
  EXPECT_EQ(Bank::GetByMsg(msg)->Money, 1);
  EXPECT_FALSE(Mail::GetByMsg(msg));
  EXPECT_FALSE(Bank::GetByMsg(Msg()));
}

TEST_F(DataStoreTest, ALoadOfAllRenewsTheCacheInTheMessagesOrder) {
  tap.Reply(Banks(Cmd::LoadData, {1, 2, 3}));
  Bank::Get(1)->seen = true;  // held by the cache alone
  // Record 3 is held outside the cache as well, and record 1 is not. Both must come out fresh,
  // whether or not the cache could reuse the object.
  const Ref<Bank> held = Bank::Get(3);
  held->seen = true;

  Msg all = MsgWith(Cmd::BankLoadAll);
  all.DBTables->Banks.Add(3, {.Id = 3, .Money = 30});
  all.DBTables->Banks.Add(4, {.Id = 4, .Money = 4});
  all.DBTables->Banks.Add(1, {.Id = 1, .Money = 10});
  all.DBTables->Banks.Add(3, {.Id = 3, .Money = 31});
  tap.Reply(all);
  EXPECT_THAT(CachedIds(), ElementsAre(3, 4, 1));
  EXPECT_FALSE(Bank::Get(2));
  EXPECT_EQ(Bank::Get(1)->Money, 10);
  EXPECT_FALSE(Bank::Get(1)->seen) << "members that are not on the wire start afresh";
  EXPECT_EQ(Bank::Get(3)->Money, 31) << "the later record under a key, in the place of the first";
  EXPECT_FALSE(Bank::Get(3)->seen);
  EXPECT_TRUE(held->seen) << "whoever held the older record keeps it as it was";
  EXPECT_EQ(held->Money, 0);

  tap.Reply(Banks(Cmd::BankLoad, {5}));
  // Deleting 4 leaves a gap in 3, 4, 1, 5. Record 6 fills it and 3 stays where it is, which gives
  // 3, 6, 1, 5.
  tap.Reply(Banks(Cmd::BankDel, {}, {4}));
  tap.Reply(Banks(Cmd::BankLoad, {6, 3}));
  EXPECT_THAT(CachedIds(), ElementsAre(3, 6, 1, 5));
  tap.Reply(Banks(Cmd::BankLoadAll, {5, 7}));
  EXPECT_THAT(CachedIds(), ElementsAre(5, 7));
  EXPECT_FALSE(Bank::Get(3));

  // Again in the same order.
  const Ref<Bank> five = Bank::Get(5);
  // Here 7 is held by the cache alone and 5 by the test, with ids and order unchanged. Even then
  // the records must be renewed.
  Bank::Get(7)->seen = true;
  Msg again = MsgWith(Cmd::BankLoadAll);
  again.DBTables->Banks.Add(5, {.Id = 5, .Money = 50});
  again.DBTables->Banks.Add(7, {.Id = 7, .Money = 70});
  tap.Reply(again);
  EXPECT_THAT(CachedIds(), ElementsAre(5, 7));
  EXPECT_EQ(Bank::Get(5)->Money, 50);
  EXPECT_EQ(five->Money, 0);
  EXPECT_EQ(Bank::Get(7)->Money, 70);
  EXPECT_FALSE(Bank::Get(7)->seen);
}

TEST_F(DataStoreTest, RaisesTheEventsThatCommandAndContentCallFor) {
  using enum DCmd;
  for (const DCmd event : {DataLoadOnce, DataLoad, DataDel, DataAdd, DataModify}) {
    Bank::DMgr.AddListener(event, Note(first, ToString(event)));
  }
  // The command raises its event even with an empty container, except for a deletion without ids.
  // Content adds DataDel for listed ids, even unknown ones such as 99, and DataLoad for either
  // kind. DataLoad comes last and once. An empty message for another table raises nothing here.
  const std::pair<Msg, std::vector<std::string>> cases[] = {
      {Banks(Cmd::BankLoadAll, {}), {"DataLoad"}},
      {Banks(Cmd::BankLoad, {}), {"DataLoad"}},
      {Banks(Cmd::BankLoadOnce, {}), {"DataLoadOnce", "DataLoad"}},
      {Banks(Cmd::BankAdd, {}), {"DataAdd"}},
      {Banks(Cmd::BankModify, {1}, {2}), {"DataModify", "DataDel", "DataLoad"}},
      {Banks(Cmd::BankDel, {}), {}},
      {Banks(Cmd::Login, {1}), {"DataLoad"}},
      {Banks(Cmd::Login, {}, {99}), {"DataDel", "DataLoad"}},
      {Banks(Cmd::MailAdd, {}), {}},
  };
  for (const auto& [msg, events] : cases) EXPECT_EQ(CallsOn(msg), events) << msg.ToString();
}

TEST_F(DataStoreTest, EachTableRaisesItsEventsBeforeTheNextIsApplied) {
  std::vector<bool> seen;
  Mail::DMgr.AddListener(DCmd::DataLoad, {&first, [&] {
                                            seen = {!!Bank::Get(1), !!Mail::Get(1), !!Market::Get(1)};
                                          }});
  // Market is first both in this message and in the order of enrolment, yet Bank and Mail are
  // applied before it.
  tap.Reply(MsgWith(Cmd::LoadData, wire::Market{.Id = 1}, wire::Mail{.Id = 1}, wire::Bank{.Id = 1}));
  EXPECT_THAT(seen, ElementsAre(true, true, false));
}

TEST_F(DataStoreTest, HandlersAreKeptByClassSkippedWhileClosedAndRemovedWhenTheyFail) {
  const Msg change = Banks(Cmd::LoadData, {1});
  // The row has the same class as first, so its handler takes over the place of "replaced" and is
  // called ahead of the window's.
  auto row = std::make_unique<test::Window<1>>();
  Bank::DMgr.AddListener(DCmd::DataLoad, Note(first, "replaced"));
  Bank::DMgr.AddListener(DCmd::DataLoad, {&second, [] { throw Failure("broken handler"); }});
  Bank::DMgr.AddListener(DCmd::DataLoad, Note(third, "window"));
  Bank::DMgr.AddListener(DCmd::DataLoad, Note(*row, "row"));
  EXPECT_THAT(CallsOn(change), ElementsAre("row", "window"));

  // A closed owner is passed over but keeps its handler, which runs again once it is open. The
  // destroyed row is not called any more.
  third.open = false;
  row.reset();
  EXPECT_THAT(CallsOn(change), IsEmpty());
  third.open = true;
  EXPECT_THAT(CallsOn(change), ElementsAre("window"));
  // The change arrived three times, but the handler was removed after its first failure.
  EXPECT_EQ(log.Count("broken handler"), 1);

  // Handlers are kept by the class of their owner, so an event listener without a real owner is
  // refused.
  EXPECT_THROW(Bank::DMgr.AddListener(DCmd::DataLoad, {kStatic, [] {}}), Failure);
}

TEST_F(DataStoreTest, TheStandardRequestsUseTheTablesCommands) {
  Mail::SendLoadAll(Note(first, "all"));
  Mail::SendLoad({3, 1}, NoteReply(first, "some"));
  // Sent without a handler, this does not displace the one of the request before it, which still
  // hears the reply to MailLoad.
  Mail::SendLoad({});
  Mail::New({.Id = 8})->SendDel(Note(first, "deleted"));
  Mail::SendLoadOnce();
  // A change sends the whole record in the container, while a deletion sends just the id in Num.
  Mail::New({.Id = 5, .Title = "租约"})->SendModify();
  wire::Msg modify{.Cmd = Cmd{1254}};
  wire::Put(modify, wire::Mail{.Id = 5, .Title = "租约"});
  EXPECT_THAT(tap.TakeRequests(),
              ElementsAre(wire::Msg{.Cmd = Cmd{1255}}, wire::Msg{.Cmd = Cmd{1256}, .Nums = {3, 1}},
                          wire::Msg{.Cmd = Cmd{1256}}, wire::Msg{.Cmd = Cmd{1253}, .Num = 8},
                          wire::Msg{.Cmd = Cmd{1257}}, modify));
  EXPECT_THAT(CallsOn(Msg(Cmd::MailLoadAll)), ElementsAre("all"));
  EXPECT_THAT(CallsOn(Msg(Cmd::MailLoad)), ElementsAre("some"));
  EXPECT_THAT(CallsOn(Msg(Cmd::MailDel)), ElementsAre("deleted"));
}

}  // namespace
}  // namespace game
