/*
 * Checks what a Building puts on the wire and what it does with the replies. Each test calls Send
 * methods on the fixture's building 7, and the Wiretap hands over the requests that left the
 * client or feeds replies back in. Time is set by hand through the game time and WallClock,
 * because some requests depend on the building's end time or on the time since the last
 * collection.
 */
#include <gmock/gmock.h>

#include "base/WallClock.h"
#include "city/model/BuildLand.h"
#include "city/model/Building.h"
#include "production/model/GoodsConfig.h"
#include "support/Caches.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kNow = 90'000'001;

// The fixture is itself an Owner, so that the callbacks made in the tests can name it as the one
// they belong to.
class BuildingRequestsTest : public testing::Test, protected Owner {
 protected:
  BuildingRequestsTest() { test::SetGameTime(kNow); }

  test::Wiretap tap;
  // The end time lies one second ahead, so a single Advance(1) is enough to reach it.
  Ref<Building> b = Building::New({.Id = 7, .Lv = 2, .Overtime = kNow + 1});
};

TEST_F(BuildingRequestsTest, ReachTheWireAsTheServerReadsThem) {
  const Ref<GoodsConfig> apples = GoodsConfig::New({.Id = 2});
  // Act 8 changes the last number that SendApartment sends: it is 0 for this building and 1 for b,
  // which has no Act set.
  const Ref<Building> letting = Building::New({.Id = 8, .Act = 8});
  // Several actions share command 1056 and differ in Num, for example 98 and 97 for the two port
  // actions and 99 for a move. Command 62 likewise serves SendGoon with Num 0 and SendAutoSell
  // with Num 2. A changed Num therefore asks for a different action without any change of command.
  const std::pair<std::function<void()>, wire::Msg> cases[] = {
      {[&] { b->SendTaskDel(); }, {.Cmd = Cmd{16}, .Num = 7}},
      {[&] { b->SendQuickly(); }, {.Cmd = Cmd{17}, .Num = 7}},
      {[&] { b->SendMakeMsg(apples, 500, 3, true, 999); },
       {.Cmd = Cmd{37},
        .Num = 1,
        .Nums = {999},
        .MakeGoods = MakeGoods{.BuId = 7, .Gid = 2, .Num = 500, .Quality = 3}}},
      {[&] { b->SendSellMsg(apples, 40, 2.5F, false, 0); },
       {.Cmd = Cmd{38}, .Nums = {0}, .SellGoods = SellGoods{.BuId = 7, .Gid = 2, .Price = 2.5F, .Num = 40}}},
      {[&] { b->SendSellGoodsNew("2,8", false, true); },
       {.Cmd = Cmd{64}, .Message = "2,8", .Nums = {7, 0, 1}}},
      {[&] { b->SendSalesBuilding(3, SalesAct::拒绝, true); }, {.Cmd = Cmd{49}, .Nums = {7, 3, 2, 0}}},
      {[&] { b->SendGoon(10'000); }, {.Cmd = Cmd{62}, .Nums = {7, 10'000}}},
      {[&] { b->SendAutoSell(1); }, {.Cmd = Cmd{62}, .Num = 2, .Nums = {7, 1}}},
      {[&] { b->SendResource(); }, {.Cmd = Cmd{63}, .Num = 7}},
      {[&] { b->SendRenew(30); }, {.Cmd = Cmd{1056}, .Nums = {7, 30}}},
      {[&] {
         // One need becomes one line of five fields. The goods id 2 and the amount 100 stand
         // second and fourth, and the fields not given are written as 0.
         b->SendNeeds({{2, 100}});
       },
       {.Cmd = Cmd{1056}, .Nums = {7}, .Messages = {"0,2,0,100,0"}}},
      {[&] { b->SendNeeds({}); }, {.Cmd = Cmd{1056}}},
      {[&] { b->SendPortAct(true); }, {.Cmd = Cmd{1056}, .Num = 98, .Nums = {7}}},
      {[&] { b->SendPortAct(false); }, {.Cmd = Cmd{1056}, .Num = 97, .Nums = {7}}},
      {[&] { b->SendMove(Building::kStored); }, {.Cmd = Cmd{1056}, .Num = 99, .Nums = {7, -1}}},
      {[&] { b->SendNameModify("东山"); }, {.Cmd = Cmd{1056}, .Message = "东山", .Num = 1991, .Nums = {7}}},
      {[&] { b->SendApartment(); }, {.Cmd = Cmd{1056}, .Num = 8, .Nums = {7, 0, 1}}},
      {[&] { letting->SendApartment(); }, {.Cmd = Cmd{1056}, .Num = 8, .Nums = {8, 0, 0}}},
      {[&] { b->SendDel(); }, {.Cmd = Cmd{1055}, .Num = 7}},
      {[] { BuildLand::SendAddLand(40, 3); }, {.Cmd = Cmd{1048}, .Nums = {40, 3}}},
  };
  for (const auto& [send, request] : cases) {
    send();
    // TakeRequests hands over what was sent since the last call, so this also shows that one call
    // makes exactly one request.
    EXPECT_THAT(tap.TakeRequests(), ElementsAre(request));
  }

  // The time now equals Overtime, which already counts as finished: there is nothing left to speed
  // up and no request goes out.
  WallClock::Advance(1);
  b->SendQuickly();
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
}

TEST_F(BuildingRequestsTest, BuildingCarriesTheWholeRecordUnderItsId) {
  // A building without an id travels under key 0, and fields left at their defaults do not appear
  // in the text. The argument true becomes Num 1, while false below leaves Num at 0.
  Building::New({.Cid = 1, .X = 3, .Bid = 39})->SendUpOrNew(true);
  EXPECT_EQ(tap.TakeRequest().ToString(),
            R"({"Cmd":"BuildingAdd","DBTables":{"Buildings":{"0":{"Cid":1,"X":3,"Bid":39}}},"num":1})");
  b->SendUpOrNew(false);
  EXPECT_EQ(tap.TakeRequest(), test::MsgWith<wire::Building>(Cmd::BuildingAdd, *b));
}

TEST_F(BuildingRequestsTest, CollectingIsThrottledToTheSecond) {
  b->Speed = 60;
  b->Checktime = kNow - 60;
  b->NeedSou = true;
  // Exactly 60 seconds have passed since Checktime, which is not yet enough at a Speed of 60. The
  // refusal leaves NeedSou set, and one second later the call goes through and clears it.
  EXPECT_FALSE(b->SendAct());
  EXPECT_TRUE(b->NeedSou);
  WallClock::Advance(1);
  EXPECT_TRUE(b->SendAct());
  EXPECT_FALSE(b->NeedSou);

  b->Act = static_cast<int>(BAct::Food);
  // With this Act the call is still refused 62 seconds after the last successful one and accepted
  // at 63. It goes out as command 60 in place of 18.
  WallClock::Advance(62);
  EXPECT_FALSE(b->SendAct());
  WallClock::Advance(1);
  EXPECT_TRUE(b->SendAct());
  EXPECT_THAT(tap.TakeRequests(),
              ElementsAre(wire::Msg{.Cmd = Cmd{18}, .Num = 7}, wire::Msg{.Cmd = Cmd{60}, .Num = 7}));
}

TEST_F(BuildingRequestsTest, AnEarlierActionsCallbackDoesNotRunForALaterReply) {
  std::vector<std::string> calls;
  const auto note = [&](std::string name) {
    return Action<>(this, [&calls, name] { calls.push_back(name); });
  };
  b->SendMove(3, note("moved"));
  b->SendDel(note("demolished"));
  // The second round repeats both replies, and neither callback may run again.
  for (int i = 0; i < 2; ++i) {
    tap.Reply(Msg(Cmd::BuildingModify));
    tap.Reply(Msg(Cmd::BuildingDel));
  }
  b->SendNameModify("x", note("renamed"));
  // An error reply does not run the callback, but it does use it up.
  tap.Reply(Msg(Cmd::BuildingModify).GetErrorMsg());
  // This request has no callback and is answered under the same command as the renaming. A
  // callback left over from the failed renaming would run on the reply below.
  b->SendPortAct(true);
  tap.Reply(Msg(Cmd::BuildingModify));
  EXPECT_THAT(calls, ElementsAre("moved", "demolished"));
}

}  // namespace
}  // namespace game
