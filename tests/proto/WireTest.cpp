/*
 * Holds the client to the server's formats: the binary message encoding, the JSON form, the log
 * form, the length-prefixed frames, and the error and ranking texts built on them. Expected bytes
 * are written out in full, because a round trip alone would also pass if both directions shared
 * the same mistake. Decoding the same bytes then shows that nothing is lost on the way back.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "proto/ErrorMsg.h"
#include "proto/PackUtils.h"
#include "proto/Ranking.h"
#include "support/core/LogCapture.h"
#include "support/core/Wiretap.h"

namespace game {
namespace {

using test::MsgWith;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

// Takes a list rather than a literal, so zero bytes are kept and do not end the string.
std::string Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

/// Hands out its bytes one at a time, the worst that a network can do.
class Trickle : public ByteSource {
 public:
  explicit Trickle(std::string bytes) : bytes_(std::move(bytes)) {}
  // Ignores the requested size, so the buffer needs room for one byte. A result of 0 means the end
  // of the stream.
  std::size_t Receive(char* buffer, std::size_t /*size*/) override {
    return next_ < bytes_.size() ? bytes_.copy(buffer, 1, next_++) : 0;
  }

 private:
  std::string bytes_;
  std::size_t next_ = 0;
};

TEST(WireSchema, EncodesAsTheServerExpects) {
  Msg deletion;
  wire::PutDeletion<wire::Achievement>(deletion, -1);
  // Signed numbers are zigzag coded, so -1 becomes 1 and -2 becomes 3, while commands and other
  // enums are written as they are. Zero values are left out, which is why Ping has no bytes of its
  // own, but an empty table container is still written as 0x32, 0. Floats are little-endian: 2.5
  // is 0, 0, 0x20, 0x40.
  const std::pair<wire::Msg, std::string> cases[] = {
      {{}, ""},
      {{.Cmd = Cmd::MailAdd, .Num = -1, .Nums = {1, -2}}, Bytes({0x08, 0xE4, 0x09, 0x50, 1, 0x5A, 2, 2, 3})},
      {{.Param = Param::Error, .ErrorLv = ErrorLv::Db, .Code = 5}, Bytes({0x10, 1, 0x18, 2, 0x40, 10})},
      {{.SellGoods = SellGoods{.Price = 2.5F, .Num = 7}},
       Bytes({0x92, 1, 7, 0x1D, 0, 0, 0x20, 0x40, 0x20, 14})},
      {MsgWith(Cmd::Ping), Bytes({0x32, 0})},
      {deletion, Bytes({0x32, 3, 0x0A, 1, 1})},
      // Mail's fields are numbered after User's, although its table is applied before.
      {MsgWith(Cmd::Ping, wire::Mail{.Id = 1}, wire::User{.Id = 2}),
       Bytes({0x32, 18, 0xA2, 5, 6, 8, 4, 0x12, 2, 8, 4, 0xB2, 5, 6, 8, 2, 0x12, 2, 8, 2})},
  };
  for (const auto& [msg, bytes] : cases) {
    EXPECT_EQ(Encode(msg), bytes) << ToJson(msg);
    EXPECT_EQ(wire::Decode<wire::Msg>(bytes), msg);
  }
}

TEST(WireSchema, EveryTableHasItsOwnFieldsAndSixCommands) {
  EXPECT_EQ(wire::AllTables::kCount, 44U);
  wire::AllTables::ForEach([]<class Record>() {
    Msg msg;
    wire::PutDeletion<Record>(msg, 1);
    const std::string bytes = Encode(*msg.DBTables);
    // The container holds nothing but the deletion, so the first one or two bytes are its tag,
    // with seven bits in each and the low three for the wire type. Achievement's tag is 0x0A,
    // field 1, and its commands start at 1000; field 85 gives 1000 + 3 x 84 = 1252, which is
    // MailAdd.
    const int key = (bytes[0] & 0x7F) | (bytes[0] & 0x80 ? bytes[1] << 7 : 0);
    EXPECT_EQ(static_cast<int>(wire::TableOf<Record>::kBase), 1000 + 3 * (key / 8 - 1));

    // The base command is the table's Add, so cutting three letters off leaves the table's name:
    // MailAdd becomes MailLoadOnce.
    const std::string add = ToString(wire::TableOf<Record>::kBase);
    EXPECT_EQ(ToString(wire::TableCmd<Record>(wire::TableOp::LoadOnce)),
              add.substr(0, add.size() - 3) + "LoadOnce");

    // The deletion is still in the message, so the round trip covers both of the table's fields.
    Put(msg, Record{.Id = 9});
    EXPECT_EQ(Msg::Bytes2Msg(msg.Msg2Bytes()), msg);
  });
}

TEST(WireSchema, AcceptsUnpackedListsAndKeepsUndeclaredFields) {
  // Tag 0x58 brings a single number and 0x5A a packed run. Mixed in one message, they are joined
  // in the order they arrive.
  EXPECT_THAT(wire::Decode<Msg>(Bytes({0x58, 2, 0x5A, 2, 4, 6, 0x58, 8})).Nums, ElementsAre(1, 2, 3, 4));

  // Field 100 in a record, field 89 in the container and field 9 in the message.
  const std::string bytes = Bytes({0x32, 14, 0x12, 9, 8, 2, 0x12, 5, 8, 2, 0xA0, 6, 1, 0xC8, 5, 1, 0x48, 7});
  const Msg copy = wire::Decode<Msg>(bytes);
  EXPECT_EQ(copy.DBTables->Achievements.at(0).Id, 1);
  // Encodes a copy, so the undeclared fields have to survive copying as well as decoding, at all
  // three depths.
  EXPECT_EQ(Msg(copy).Msg2Bytes(), bytes);
}

TEST(WireSchema, MapsKeepTheirOrderAndTheLastRecordOfAKey) {
  // Id 9 comes twice: the entry keeps its first place and takes the later record, whose Num needs
  // more than 32 bits.
  Msg msg = MsgWith(Cmd::LoadData, wire::Goods{.Id = 9}, wire::Goods{.Id = -2}, wire::Goods{.Id = 5},
                    wire::Goods{.Id = 9, .Num = 5'000'000'000});
  // The key differs from the record's Id, so it has to travel by itself and cannot be rebuilt from
  // the record.
  msg.DBTables->Goodss.Add(0, {.Id = 17});

  const auto goods = Msg::Bytes2Msg(msg.Msg2Bytes())->DBTables->Goodss;
  EXPECT_THAT(goods.Keys(), ElementsAre(9, -2, 5, 0));
  EXPECT_EQ(goods.Find(9)->Num, 5'000'000'000);
  EXPECT_EQ(goods.Find(0)->Id, 17);
}

TEST(WireSchema, EqualityComparesFloatsBitByBit) {
  // Both results are the opposite of what == gives for plain floats. Without this a message
  // holding NaN would not equal its own decoded copy.
  EXPECT_TRUE(MarketMsg{.Price = NAN} == MarketMsg{.Price = NAN});
  EXPECT_FALSE(MarketMsg{.Money = 0.0} == MarketMsg{.Money = -0.0});
}

TEST(WireJson, WritesAndReadsTheStoredForm) {
  const wire::Company company{.Id = 7, .Name = "晨港", .Exp = 12.3F, .Money = -5, .BuildLvAll = 3};
  // Money is a 64-bit field and is written as a string, the smaller integers as numbers. Fields
  // left at their default are omitted.
  const std::string text = R"({"Id":7,"Name":"晨港","Exp":12.3,"Money":"-5","BuildLvAll":3})";
  EXPECT_EQ(ToJson(company), text);
  EXPECT_EQ(wire::FromJson<wire::Company>(text), company);
  // Reading is more lenient than writing: a 64-bit field may come as a number, a small one as a
  // string, and Is_lock finds IsLock.
  EXPECT_EQ(wire::FromJson<wire::Goods>(R"({"Is_lock":1,"Num":3})"), (wire::Goods{.Num = 3, .IsLock = 1}));
  EXPECT_EQ(wire::FromJson<wire::SaleTask>(R"({"Idx":"2","Needs":[{"Gid":4,"Num":0.5}]})"),
            (wire::SaleTask{.Idx = 2, .Needs = {{.Gid = 4, .Num = 0.5F}}}));

  Msg msg = MsgWith(Cmd::LoadData, wire::Chat{.Id = 4});
  msg.Num = 2;
  // Map keys become strings, and Num appears in lower case after the tables.
  EXPECT_EQ(msg.ToString(), R"({"Cmd":"LoadData","DBTables":{"Chats":{"4":{"Id":4}}},"num":2})");
  EXPECT_EQ(wire::FromJson<Msg>(msg.ToString()), msg);
}

TEST(WireJson, RefusesWhatDoesNotFitTheMessage) {
  // Covers empty and cut-off text, values that are no object, an unknown key, a word and a
  // fraction for an integer, and text after the end.
  for (const char* text :
       {"", "{", "7", "[]", R"({"Other":1})", R"({"Gid":"x"})", R"({"Gid":1.5})", "{} {}"}) {
    EXPECT_THROW(wire::FromJson<MakeGoods>(text), Failure) << text;
  }
}

TEST(WireLogForm, LeavesOutEverySecret) {
  Msg msg = MsgWith(Cmd::UserModify,
                    wire::User{.Id = 1, .Username = "ann", .Password = "secret1", .Token = "secret2"});
  msg.LoginMessage = {.Username = "bob", .Password = "secret3", .Token = "secret4"};
  msg.Message = "secret5";
  EXPECT_THAT(msg.LogForm(), testing::AllOf(Not(HasSubstr("secret")), HasSubstr("ann"), HasSubstr("bob")));
  // Hiding the secrets must not change the message itself, which still has to be sent.
  EXPECT_EQ(msg.DBTables->Users.at(0).Password, "secret1");

  // The free text is hidden or logged depending on the command.
  msg.Cmd = Cmd::SearchName;
  EXPECT_THAT(msg.LogForm(), HasSubstr("secret5"));
}

TEST(Framing, ReadsFramesHoweverTheyAreSplit) {
  const Msg large = wire::Msg{.Cmd = Cmd::LinkOk, .Message = std::string(200'000, 'x')};
  // The body's length comes first, as four little-endian bytes. Ping encodes to nothing, so its
  // frame is the length 0 alone.
  EXPECT_EQ(PackUtils<Msg>::_ToBytes(Msg(Cmd::Ping)), Bytes({0, 0, 0, 0}));
  EXPECT_EQ(PackUtils<Msg>::_ToBytes(Msg(Cmd::LinkOk)), Bytes({2, 0, 0, 0, 8, 2}));

  const test::LogCapture log;
  // A length of 0 and one with all bits set, -1 as a signed number, both read as Ping with no body
  // to follow. The stream ends after two of the four length bytes, which gives an empty result and
  // the logged 2/4.
  Trickle source(Bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}) + PackUtils<Msg>::_ToBytes(large) +
                 Bytes({1, 0}));
  EXPECT_EQ(PackUtils<Msg>::_ToMsg(source), Msg(Cmd::Ping));
  EXPECT_EQ(PackUtils<Msg>::_ToMsg(source), Msg(Cmd::Ping));
  EXPECT_TRUE(PackUtils<Msg>::_ToMsg(source) == large);
  EXPECT_FALSE(PackUtils<Msg>::_ToMsg(source));
  EXPECT_THAT(log.Lines(), ElementsAre("链接错误:2/4"));
}

TEST(Framing, TheLimitIs64MiB) {
  // The highest byte counts 2^24, so 4 x 2^24 is the largest length allowed, and one byte more
  // throws.
  EXPECT_EQ(frame::BodyLength(Bytes({0, 0, 0, 4})), 64U << 20);
  EXPECT_THROW(frame::BodyLength(Bytes({1, 0, 0, 4})), Failure);
}

TEST(ErrorCodes, AreShownByNameOrElseByNumber) {
  EXPECT_EQ(ErrorText(5), "现金不足");
  EXPECT_EQ(ErrorText(52), "转出限额_每日最高1亿");
  EXPECT_EQ(ErrorText(54), "54");
}

TEST(Ranking, SortsByScoreAndSkipsUnreadableRows) {
  Msg reply;
  // Five rows go in and three come out. A row that cannot be read is dropped without spoiling the
  // others, and company 1, which has no score, ends up last.
  reply.Messages = {WriteRankingRow({.Cid = 1}), "not base64!",
                    "CAQRAAAAAAAAFEA=", "/w==", WriteRankingRow({.Cid = 3, .Score = 5})};
  EXPECT_THAT(ReadRanking(reply),
              ElementsAre(Field(&TopItem::Cid, 2), Field(&TopItem::Cid, 3), Field(&TopItem::Cid, 1)));
}

}  // namespace
}  // namespace game
