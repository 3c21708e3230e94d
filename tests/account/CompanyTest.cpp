/*
 * Feeds wire records into the caches and reads back what the company model makes of them: fees,
 * director rates, titles, quotas, parsed author texts and daily finances. The rules tests build
 * their own company first, then add centres and directors one at a time, so that the effect of one
 * record can be read between two feeds. The request tests call the send methods instead and
 * compare the message a wiretap took, or make sure that nothing went out when the client refuses.
 * Refusals are looked for in the log for logins and in the message box for renames.
 */
#include <gmock/gmock.h>

#include "account/model/Cdkey.h"
#include "account/model/Company.h"
#include "account/model/Financial.h"
#include "account/model/User.h"
#include "city/model/BuildConfig.h"
#include "production/model/Employees.h"
#include "shell/GT.h"
#include "shell/dialogs/ShowMsgPanel.h"
#include "support/Caches.h"
#include "support/UiTest.h"
#include "support/core/LogCapture.h"
#include "trade/model/StockAccount.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both the record's Id and the static Company::Cid become 1 before the feed, so the record fed is
// the one Self() returns. A further call feeds the same id again, which is how the table tests go
// from one level to the next.
Ref<Company> OwnCompany(wire::Company fields) {
  fields.Id = Company::Cid = 1;
  Feed(fields);
  return Company::Self();
}

// The enum's number serves as config id, Mod, building id and Bid alike. Centres of different
// kinds therefore never share a building id, while a second call for the same kind would feed the
// same building again.
void GiveCentre(BuildMod kind, int level) {
  const int id = static_cast<int>(kind);
  Feed(wire::BuildConfig{.Id = id, .Mod = id});
  wire::Building centre{.Id = id, .Cid = 1};
  centre.Bid = id;
  centre.Lv = level;
  // The end time lies a day ahead of the game clock, so the centre is still running when the rates
  // are read.
  centre.Overtime = GT::Seconds() + kSecondsPerDay;
  Feed(centre);
}

// Employee id and Job are both the number of the post, so a second call for a post changes that
// director's skill instead of adding another one.
void GiveDirector(EmpJob post, int skill) {
  wire::Employees director{.Id = static_cast<int>(post), .Cid = 1};
  director.Job = director.Id;
  // The order of these pointers has to follow the numbers of EmpJob, which start at 1: post 1 sets
  // AttrMgr, post 5 AttrTech. A post outside 1 to 5 makes at() throw.
  const std::array attributes{&director.AttrMgr, &director.AttrMake, &director.AttrSell, &director.AttrMoney,
                              &director.AttrTech};
  // The attributes beside the post's own are 1, not the tested skill, so a rate that read the
  // wrong attribute would give a different number.
  for (int* attribute : attributes) *attribute = 1;
  *attributes.at(director.Job - 1) = skill;
  // The feed comes last, since the pointers above write into the local record.
  Feed(director);
}

TEST(CompanyRules, TheManagementFeeGrowsWithTheBuildingLevels) {
  // The rows agree with a fee of managers per level, in percent and to two places: 5208 / 100 is
  // 52.08, hence 0.52, and 1287 / 50 is 25.74, hence 0.26. The row of zeros holds that a company
  // without buildings pays nothing and divides by nothing.
  const struct {
    int levels, managers;
    float fee;
  } cases[] = {{0, 0, 0}, {1, 1, 0.01F}, {10, 55, 0.05F}, {50, 1287, 0.26F}, {100, 5208, 0.52F}};
  for (const auto& [levels, managers, fee] : cases) {
    const Ref<Company> company = OwnCompany({.BuildLvAll = levels});
    EXPECT_EQ(company->WorkerMgrNum(), managers);
    EXPECT_EQ(company->MgrPer0(), fee) << levels;
    // With no centre and no executive director nothing is taken off, so both rates are the same.
    EXPECT_EQ(company->MgrPer(), fee) << levels;
  }
  // A level sum this large has to end in a Failure, not in a fee from a wrapped number.
  EXPECT_THROW(OwnCompany({.BuildLvAll = INT_MAX})->MgrPer0(), Failure);
}

TEST(CompanyRules, TheCentreAndTheExecutiveDirectorLowerTheFee) {
  const Ref<Company> company = OwnCompany({.BuildLvAll = 100});
  EXPECT_EQ(company->MgrPer0Str(), "52.00%");
  // This string shows what the director takes off, which is a greyed zero as long as there is
  // none.
  EXPECT_EQ(company->MgrPerStr(), "<color=#B4B0B0>0.00%</color>");

  GiveCentre(BuildMod::管理中心, 5);
  // The centre at level 5 takes 26 points off the 52, which leaves 0.26 for the director to work
  // on.
  EXPECT_EQ(company->MgrPer0Str(), "52.00%-26.00%");
  GiveDirector(EmpJob::执行总监, 20);
  EXPECT_FLOAT_EQ(company->MgrPer(), 0.1392F);  // (0.26 - 0.10) * 0.87
  // The director's part alone: 0.26 - 0.1392 = 0.1208.
  EXPECT_EQ(company->MgrPerStr(), "-12.08%");
  GiveDirector(EmpJob::执行总监, 60);
  // Skill 60 takes off more than is left, and the fee stops at exactly 0 instead of turning
  // negative.
  EXPECT_EQ(company->MgrPer(), 0);
}

TEST(CompanyRules, EachDirectorAddsToTheirOwnRate) {
  // The 0.5 rates are there to be lost. Makep reads 0.03 below, from the centre at level 3, and
  // Sellp reads 0, as there is no centre for it.
  const Ref<Company> company = OwnCompany({.Sellp = 0.5F, .Makep = 0.5F});
  GiveCentre(BuildMod::生产中心, 3);
  GiveDirector(EmpJob::生产总监, 45);
  GiveDirector(EmpJob::销售总监, 80);
  GiveDirector(EmpJob::财务总监, 10);
  GiveDirector(EmpJob::技术总监, 100);

  EXPECT_THAT((std::array{company->MakePerStr(), company->SellPerStr(), company->MoneyPerStr(),
                          company->TechPerStr()}),
              ElementsAre("+4.50%", "+8.00%", "+50M", "+12.50%"));
  EXPECT_FLOAT_EQ(company->Makep, 0.03F);
  EXPECT_EQ(company->Sellp, 0);
  // The centre's 0.03 and the director's 0.045 add up; the string above shows the director's share
  // alone.
  EXPECT_FLOAT_EQ(company->MakePer(), 0.075F);
  EXPECT_EQ(company->MoneyPer(), 80'000'000);
  EXPECT_FLOAT_EQ(company->TechPer(), 0.25F);
}

TEST(CompanyRules, TitleOrderLimitAndQuotaGoByLevel) {
  // The rows sit where something changes: the title between levels 4 and 5, the order time up to
  // its cap of three days (259,200 seconds) at 15, the quota between 15 and 17.
  const struct {
    int level;
    const char* title;
    int seconds;
    double quota;
  } cases[] = {{4, "承包商", 7200, 5e6},
               {5, "家族企业", 86'400, 5e6},
               {10, "个人独资企业", 172'800, 5e6},
               {15, "个人独资企业", 259'200, 5e6},
               {17, "个人独资企业", 259'200, 6.5e6},
               {20, "有限责任公司", 259'200, 12.5e6},
               {35, "集团公司", 259'200, 110e6},
               {50, "跨国集团", 259'200, 320e6},
               {60, "上市公司", 259'200, 522.5e6}};
  for (const auto& [level, title, seconds, quota] : cases) {
    const Ref<Company> company = OwnCompany({.Lv = level});
    EXPECT_EQ(company->Title(), title);
    EXPECT_EQ(company->MaxSeconds(), seconds) << level;
    // The quota is asked of the class, not of the object, so it depends on OwnCompany having set
    // the own company first.
    EXPECT_EQ(Company::MoneyQuotaMax(), quota) << level;
  }
}

TEST(CompanyRules, EveryLogoThatCanBeChosenIsDrawnAsItself) {
  // Ids up to 32 have a picture of their own, and 32 is not taken for 0. Beyond that they wrap by
  // 32: 33 gives logo1 and 64 gives logo0. The word "logo" in the expected ending keeps logo31
  // from passing as logo1.
  for (const auto& [id, picture] :
       {std::pair{0, "logo0"}, {31, "logo31"}, {32, "logo32"}, {33, "logo1"}, {64, "logo0"}}) {
    EXPECT_THAT(Company::LogoSprite(id).Path(), testing::EndsWith(picture));
  }
}

TEST(CompanyRules, AnAuthorTextMakesAStubButNeverReplacesARecord) {
  // A text needs a numeric id, a name and a numeric logo; avatar and label may follow and further
  // parts are ignored. The first four fail on that, so no company 7 appears. The second text for 8
  // comes too late to change the name.
  for (const char* text : {"", "7,海风", "x,海风,3", "7,海,风,3", "8,远山,3,http://a/b.png,首富,extra",
                           "8,冒名,4", "9,近水,5"}) {
    Company::LoadString(text);
  }
  ASSERT_EQ(Company::GetAll().size(), 2U);
  EXPECT_EQ(Company::Get(8)->Name, "远山");
  EXPECT_EQ(Company::Get(8)->Avatar, "http://a/b.png");
  EXPECT_EQ(Company::Get(8)->LabelName(), "首富");
  EXPECT_EQ(Company::Get(9)->Logoid, 5);
  EXPECT_EQ(Company::Get(9)->LabelName(), "");
  EXPECT_EQ(Company::Get(9)->StockAccount()->Id, 9);
  // Asking for the account above gave an object with the company's id, but it must not have been
  // stored in the cache.
  EXPECT_THAT(StockAccount::GetAll(), IsEmpty());
}

TEST(FinancialRecords, AreFoundByCompanyAndDayInTheCachesOrder) {
  const Ref<Company> company = OwnCompany({});
  const int today = GT::GetDays();
  Feed(wire::Financial{.Id = 1, .Cid = 2, .Days = today});
  // Company 2 has a record for today, but the own company has none. Financial() still answers with
  // a blank record of Id 0, so its callers need no null check.
  EXPECT_FALSE(Financial::GetByToDay());
  EXPECT_EQ(company->Financial()->Id, 0);

  // Two records of company 1 share today's date, and 4 is fed before 3. The lookup returns 4, so
  // the order of feeding decides and not the lower id.
  Feed(wire::Financial{.Id = 2, .Cid = 1, .Days = today - 1},
       wire::Financial{.Id = 4,
                       .Cid = 1,
                       .Days = today,
                       .CvBuild = 30,
                       .CvPatent = 4,
                       .MoneyGoods = 5,
                       .MoneyPay = 7,
                       .Money = -2},
       wire::Financial{.Id = 3, .Cid = 1, .Days = today});
  EXPECT_EQ(Financial::GetByToDay()->Id, 4);
  // The argument is a company id: record 1 belongs to company 2.
  EXPECT_EQ(Financial::GetByLastDay(2)->Id, 1);
  // 5 + 7 - 2 = 10 for the flow, 30 + 4 = 34 for the fixed part.
  EXPECT_EQ(company->Financial()->MoneyFlow(), 10);
  EXPECT_EQ(company->Financial()->MoneyFixed(), 34);
}

class CompanyRequests : public UiTest {
 protected:
  Wiretap tap;
  LogCapture log;
};

TEST_F(CompanyRequests, ReachTheWireWithTheirFields) {
  // 200 gold is exactly the price of a new name; the refusal test below has 199.
  const Ref<Company> company = OwnCompany({.Gold = 200});
  const std::vector<std::string> package = {"test.dawnport"};
  // Two rows call twice and expect one message: the second login in a row and the token for a user
  // who already has one leave no trace. LoginSend takes the password before the name, while the
  // message carries the name first. The ten-character name is the longest that passes.
  const std::pair<std::function<void()>, wire::Msg> cases[] = {
      {[] { Company::LoginSend("secret", "name", {}); },
       {.Cmd = Cmd::Login,
        .Message = "1.1.0",
        .LoginMessage = LoginMessage{"name", "secret"},
        .Messages = package}},
      {[] { Company::LoginSend("token", {}), Company::LoginSend("again", {}); },
       {.Cmd = Cmd::Login,
        .Message = "1.1.0",
        .LoginMessage = LoginMessage{.Token = "token"},
        .Messages = package}},
      {[] { Company::SendCreate(32, "晨光", {}); }, {.Cmd = Cmd::CreateCpy, .Message = "晨光", .Num = 32}},
      {[] { Company::SendSearchName("晨", {}); }, {.Cmd = Cmd::SearchName, .Message = "晨"}},
      {[] { Company::SendLoadRank(0, {}); }, {.Cmd = Cmd::CompanyModify, .Num = 7, .Nums = {0}}},
      {[] { Company::SendLabel(-1); }, {.Cmd = Cmd::CompanyModify, .Num = 8, .Nums = {0}}},
      {[&] { company->SendLoadOther({}); }, {.Cmd = Cmd::CompanyLoadOther, .Num = 1}},
      {[&] { company->SendLandBuy(true); }, {.Cmd = Cmd::LandBuy, .Num = 1}},
      {[&] { company->SendModifyName("一二三四五六七八九十", {}); },
       {.Cmd = Cmd::CompanyModify, .Message = "一二三四五六七八九十", .Num = 1}},
      {[&] { company->SendModifyBlacklist(5, 0); }, {.Cmd = Cmd::CompanyModify, .Num = 3, .Nums = {5, 0}}},
      {[] { Cdkey::SendCheckCode("CODE", {}); }, {.Cmd = Cmd::CdkeyLoadOnce, .Message = "CODE"}},
      {[] { User::New({.Token = "bound"})->SendSetToken("no", {}), User::New()->SendSetToken("yes", {}); },
       {.Cmd = Cmd::UserModify, .Message = "yes"}},
  };
  for (const auto& [send, expected] : cases) {
    send();
    EXPECT_EQ(tap.TakeRequest(), expected);
  }
}

TEST_F(CompanyRequests, WhatTheClientRefusesIsNotSent) {
  // The password is too short as well, yet the refusal is about the account, so that check comes
  // first.
  EXPECT_FALSE(Company::LoginSend("short", "三个字", {}));
  EXPECT_TRUE(log.Has("账号不可小于4位"));
  EXPECT_FALSE(Company::LoginSend("short", "name", {}));
  EXPECT_TRUE(log.Has("密码不可<6位"));

  const Ref<Company> company = OwnCompany({.Gold = 199});
  // The two-character and eleven-character names are refused for their length although the gold is
  // short too. Only a name of fitting length gets as far as the price.
  for (const auto& [name, refusal] : {std::pair{"两字", "名字应大于2小于10个字"},
                                      {"三个字", "金币不足200"},
                                      {"一二三四五六七八九十多", "名字应大于2小于10个字"}}) {
    company->SendModifyName(name, {});
    EXPECT_EQ(UIPanel::Existing<ShowMsgPanel>()->_message.Get(), refusal);
  }
  EXPECT_THAT(tap.TakeRequests(), IsEmpty());
}

}  // namespace
}  // namespace game::test
