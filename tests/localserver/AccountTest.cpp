#include <QDir>
#include <QFile>

#include <random>

#include "localserver/ServiceTest.h"

namespace game::server::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using AccountTest = ServiceTest;

TEST_F(AccountTest, ANewTokenFoundsACompanyAndFindsItAfterARestart) {
  const Msg login = Do(Cmd::Login, TokenLogin());
  EXPECT_EQ(login.DBTables->Users.at(0).Cid, 0);
  EXPECT_TRUE(login.DBTables->Companys.empty());
  Do(Cmd::CreateCpy, {.Message = Do(Cmd::CompanyNewName).Message, .Num = 32});
  EXPECT_EQ(Cash(), 1'000'000);
  EXPECT_EQ(me.company.Gold, 200);
  const int farm = Build(kFarm, 0);

  const Player before = std::exchange(me, {});
  Restart();
  EXPECT_EQ(Do(Cmd::Login, TokenLogin()).DBTables->Companys.size(), 1);
  Do(Cmd::LoadData);
  EXPECT_EQ(me.company.Name, before.company.Name);
  EXPECT_EQ(Cash(), before.company.Money);
  EXPECT_EQ(BuildingOf(farm), *before.buildings.Find(farm));
  EXPECT_EQ(me.days.back().Days, 1001);
  EXPECT_EQ(me.days.back().Cv, 1'000'000);
}

TEST_F(AccountTest, SecretsAreCheckedAndNeverStoredOrSent) {
  Do(Cmd::Register, AccountLogin("alice"));
  Do(Cmd::CreateCpy, {.Message = "爱丽丝商行"});
  EXPECT_EQ(me.user.Token, "");
  const Msg bound = Do(Cmd::UserModify, {.Message = kToken});
  EXPECT_NE(me.user.Token, "");
  EXPECT_EQ(me.user.Password, "");
  for (const char* secret : {kToken, kPassword}) {
    EXPECT_FALSE(ReadFile(StateFile()).contains(secret));
    EXPECT_THAT(bound.ToString(), testing::Not(HasSubstr(secret)));
  }

  Restart();
  EXPECT_EQ(RefusalOf(Cmd::Login, AccountLogin("alice", "wrong horse")), "账号或密码错误");
  EXPECT_EQ(RefusalOf(Cmd::Login, AccountLogin("", "")), "账号或密码错误");
  EXPECT_EQ(RefusalOf(Cmd::Register, AccountLogin("alice")), "账号已存在");
  EXPECT_EQ(RefusalOf(Cmd::Register, AccountLogin("demo")), "账号已存在");
  EXPECT_EQ(RefusalOf(Cmd::LoadData), "权限错误");
  EXPECT_EQ(Do(Cmd::Login, AccountLogin("alice")).DBTables->Companys.at(0).Name, "爱丽丝商行");
  EXPECT_EQ(Do(Cmd::Login, TokenLogin()).DBTables->Companys.at(0).Name, "爱丽丝商行");

  Do(Cmd::Register, AccountLogin("robert"));
  EXPECT_EQ(RefusalOf(Cmd::LoadData), "权限错误");
  for (const char* name : {"爱丽丝商行", "远帆航运", "甲,乙", " 甲 ", "一二三四五六七八九十一"}) {
    EXPECT_NE(RefusalOf(Cmd::CreateCpy, {.Message = name}), "") << name;
  }
  Do(Cmd::CreateCpy, {.Message = "罗伯特商行"});
  EXPECT_EQ(RefusalOf(Cmd::UserModify, {.Message = kToken}), "TAP已经绑定其他账号");
}

TEST_F(AccountTest, OtherCompaniesShowAProfileAndNothingElse) {
  StartDemoCompany();
  const int demo = me.company.Id;
  const int demoFarm = On(0).Id;
  me = {};
  StartNewCompany();
  EXPECT_TRUE(me.buildings.empty() && me.stacks.empty() && me.research.empty());
  EXPECT_EQ(RefusalOf(Cmd::BuildingDel, {.Num = demoFarm}), "建筑不存在");
  for (const int other : {demo, 3}) {
    const Msg reply = Do(Cmd::CompanyLoadOther, {.Num = other});
    EXPECT_EQ(reply.DBTables->Companys.at(0).Id, other);
    EXPECT_GT(reply.DBTables->Financials.at(0).Cv, 1'000'000);
    EXPECT_TRUE(reply.DBTables->Buildings.empty() && reply.DBTables->Users.empty());
    Do(Cmd::CompanyModify, {.Num = 3, .Nums = {other, 0}});
  }
}

TEST_F(AccountTest, RewardsAreGivenOnceAndRenamingCostsGold) {
  StartNewCompany();
  Do(Cmd::CompanyModify, {.Message = "新的名字", .Num = 1});
  EXPECT_EQ(me.company.Name, "新的名字");
  EXPECT_EQ(RefusalOf(Cmd::CompanyModify, {.Message = "再改一次", .Num = 1}), "金币不足");

  Do(Cmd::CompanyModify, {.Num = 2});
  EXPECT_THAT(Do(Cmd::CdkeyLoadOnce, {.Message = "DAWNPORT"}).Messages,
              testing::ElementsAre("获得现金 200,000", "获得金币 100"));
  EXPECT_EQ(me.company.Gold, 110);
  EXPECT_EQ(me.ledger.back().Ltype, 13);
  Restart();
  Do(Cmd::Login, TokenLogin());
  EXPECT_NE(RefusalOf(Cmd::CompanyModify, {.Num = 2}), "");
  EXPECT_NE(RefusalOf(Cmd::CdkeyLoadOnce, {.Message = "DAWNPORT"}), "");
  now += kDay;
  EXPECT_EQ(RefusalOf(Cmd::CompanyModify, {.Num = 2}), "");
}

TEST_F(AccountTest, StartingOverHasItsWaitingTimes) {
  StartNewCompany();
  Build(kFarm, 0);
  EXPECT_EQ(RefusalOf(Cmd::CompanyReGame), "注册满3天后才能重置");
  now += 3 * kDay;
  Do(Cmd::CompanyReGame);
  EXPECT_TRUE(Do(Cmd::LoadData).DBTables->Buildings.empty());
  EXPECT_EQ(Cash(), 1'000'000);
  now += 14 * kDay;
  EXPECT_EQ(RefusalOf(Cmd::CompanyReGame), "距上次重置满15天后才能重置");
}

TEST_F(AccountTest, DaysAwayAreFilledInAndAClockSetBackDoesNoHarm) {
  StartNewCompany();
  for (const int days : {3, 30, -12}) {
    now += days * kDay;
    const Msg reply = Do(Cmd::FinancialLoadAll);
    std::vector<int> past;
    for (const wire::Financial& day : reply.DBTables->Financials) past.push_back(DayOf(now) - day.Days);
    EXPECT_THAT(past, testing::Contains(0));
    if (days == 3) {
      EXPECT_THAT(past, testing::ElementsAre(3, 2, 1, 0));
    }
  }
}

TEST_F(AccountTest, AClientThatMissedADeletionHearsOfItAtItsNextLoginOnly) {
  StartNewCompany();
  const int farm = Build(kFarm, 0);
  const Player beforeTheLostReply = me;
  Do(Cmd::BuildingDel, {.Num = farm});
  me = beforeTheLostReply;
  Restart();
  Do(Cmd::Login, TokenLogin());
  Do(Cmd::LoadData);
  EXPECT_TRUE(me.buildings.empty());
  EXPECT_TRUE(Do(Cmd::LoadData).DBTables->BuildingIds.empty());
}

TEST_F(AccountTest, ADamagedOrBusyStateFileIsReportedAndLeftAlone) {
  StartNewCompany();
  EXPECT_THAT([&] { Store second(StateFile()); }, ThrowsMessage<Failure>(HasSubstr("in use")));
  const QByteArray good = ReadFile(StateFile());
  QByteArray flipped = good;
  flipped[good.size() / 2] ^= 1;
  for (const QByteArray& bad : {flipped, good.chopped(1), QByteArray("hello"), QByteArray()}) {
    QFile file(QString::fromStdString(StateFile()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bad);
    file.close();
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<Failure>(HasSubstr("damaged")));
    EXPECT_TRUE(ReadFile(StateFile()) == bad);
  }
}

TEST_F(AccountTest, WhatCannotBeSavedDoesNotHappen) {
  StartNewCompany();
  QDir(folder.filePath("data")).removeRecursively();
  EXPECT_EQ(Send(Cmd::BuildingAdd, BuildOrder({.Bid = kFarm})).ErrorLv, ErrorLv::Db);
  // Reading saves nothing, so it still works.
  EXPECT_TRUE(Do(Cmd::LoadData).DBTables->Buildings.empty());
  EXPECT_EQ(Cash(), 1'000'000);
}

TEST_F(AccountTest, NoCommandButLoginAndRegisterIsOpenToStrangers) {
  for (int cmd = -1; cmd < 1300; ++cmd) EXPECT_EQ(Send(static_cast<Cmd>(cmd)).Param, Param::Error) << cmd;
}

TEST_F(AccountTest, RandomRequestsAreRefusedProperlyOrKeepTheBooksStraight) {
  StartDemoCompany();
  Do(Cmd::CompanyLogLoadAll);
  const std::vector<Cmd> commands{
      Cmd::BuildingAdd,   Cmd::BuildingDel,      Cmd::BuildQuickly,       Cmd::BuildAct,
      Cmd::BuildTaskDel,  Cmd::BuildingModify,   Cmd::BuildingModifyGoon, Cmd::BuildMakeGoods,
      Cmd::BuildSellNew,  Cmd::LandBuy,          Cmd::BuildLandAdd,       Cmd::BuildLandDel,
      Cmd::MarketLoad,    Cmd::BuyMarket,        Cmd::SellMarket,         Cmd::RevokeMarket,
      Cmd::CompanyModify, Cmd::CompanyLoadOther, Cmd::CompanyLogLoad};
  const std::vector<int> numbers{INT_MIN, -1, 0, 0, 1, 1, 2, 2, 2, 3, 8, 39, 41, 97, 98, 99, 1991, INT_MAX};
  const std::vector<float> prices{NAN, INFINITY, -1, 0, 44, 45, 46, 3e38F};
  std::mt19937 random(1);
  const auto any = [&](const auto& choices) { return choices[random() % choices.size()]; };
  const auto id = [&] { return random() % 4 == 0 ? any(numbers) : static_cast<int>(random() % 80); };

  for (int i = 0; i < 3000; ++i) {
    now += static_cast<int>(random() % 600) - 100;
    wire::Msg request = BuildOrder({.Id = any(numbers), .X = id(), .Bid = id()});
    request.Num = random() % 2 == 0 ? id() : any(numbers);
    request.Nums = {id(), any(numbers), any(numbers)};
    request.Nums.resize(std::min<std::size_t>(3, random() % 8));
    request.Message = std::to_string(any(numbers));
    request.MakeGoods = {id(), any(numbers), any(numbers), any(numbers)};
    request.MarketMsg = {any(numbers), any(numbers), any(numbers), any(prices), any(prices), id()};
    const std::int64_t before = Cash();
    const Cmd cmd = any(commands);
    const Msg reply = Send(cmd, request);
    ASSERT_NE(reply.Code, static_cast<int>(ErrorMsg::未知错误)) << ToString(cmd) << ToJson(request);
    if (!reply.DBTables || cmd == Cmd::CompanyLogLoad) continue;
    std::int64_t logged = 0;
    for (const wire::CompanyLog& entry : reply.DBTables->CompanyLogs) logged += entry.Money;
    ASSERT_EQ(Cash() - before, logged) << ToString(cmd);
    ASSERT_GE(me.company.Gold, 0);
    for (const wire::Goods& stack : me.stacks) ASSERT_GT(stack.Num, 0);
  }
}

}  // namespace

}  // namespace game::server::test
