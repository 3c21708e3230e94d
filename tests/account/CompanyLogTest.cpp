/*
 * Checks how company log entries are sorted into tabs and how their details become text. Both
 * tests feed or build wire records and compare what CompanyLog makes of them, with times given as
 * game seconds or as Unix seconds.
 */
#include <gmock/gmock.h>

#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "support/Caches.h"

namespace game::test {
namespace {

using testing::ElementsAre;

// A time above this counts as Unix seconds and has it subtracted, so the offset plus 45 is game
// second 45.
constexpr int kUnixEpochOffset = 1'704'038'358;

std::vector<int> Ids(const std::vector<Ref<CompanyLog>>& entries) {
  std::vector<int> ids;
  for (const Ref<CompanyLog>& entry : entries) ids.push_back(entry->Id);
  return ids;
}

wire::Building BuildingOfType(int id, int type) {
  wire::Building building{.Id = id};
  building.Bid = type;
  return building;
}

TEST(CompanyLogs, TabsGoByBuildingOrKindNewestFirstInEitherTimeBase) {
  // Building 30 has type 99, for which no config is fed, so entry 5 can be placed only by its
  // kind.
  Feed(wire::BuildConfig{.Id = 1, .Mod = 3}, wire::BuildConfig{.Id = 2, .Mod = 1}, BuildingOfType(10, 1),
       BuildingOfType(20, 2), BuildingOfType(30, 99));
  Feed(wire::CompanyLog{.Id = 1, .Ltype = 14, .Ltime = 50, .Bid = 10},
       wire::CompanyLog{.Id = 2, .Ltype = 1, .Ltime = 40},
       wire::CompanyLog{.Id = 3, .Ltype = 3, .Ltime = kUnixEpochOffset + 45, .Bid = 20},
       wire::CompanyLog{.Id = 4, .Ltype = 3, .Ltime = 50},
       wire::CompanyLog{.Id = 5, .Ltype = 9, .Ltime = 60, .Bid = 30});

  // The game times are 60, 50, 50, 45 and 40; entries 1 and 4 tie at 50 and come out in that
  // order.
  EXPECT_THAT(Ids(CompanyLog::ListByLType(LType::None)), ElementsAre(5, 1, 4, 3, 2));
  EXPECT_THAT(Ids(CompanyLog::ListByLType(LType::生产)), ElementsAre(1));
  // Entries 3 and 4 share kind 3, but 3 belongs to a building whose config has Mod 1, while 4 has
  // no building and is listed under 市场.
  EXPECT_THAT(Ids(CompanyLog::ListByLType(LType::零售)), ElementsAre(3));
  EXPECT_THAT(Ids(CompanyLog::ListByLType(LType::市场)), ElementsAre(4));
  EXPECT_THAT(Ids(CompanyLog::ListByLType(LType::银行)), ElementsAre(5));
  EXPECT_THAT(Ids(CompanyLog::ListByBid(0)), ElementsAre(4, 2));
  // The offset itself is still taken as it stands; only later times are converted.
  EXPECT_EQ(CompanyLog::New({.Ltime = kUnixEpochOffset})->Time(), kUnixEpochOffset);
}

TEST(CompanyLogs, TheDetailTextReadsEachKindsDetailsOrFallsBack) {
  wire::GoodsConfig apple{.Id = 2};
  apple.Name = "苹果";
  wire::BuildConfig salesOffice{.Id = 26};
  salesOffice.Wages = 10;
  Company::Cid = 1;
  Feed(apple, salesOffice, wire::Company{.Id = 1});

  // In the first 销货 case the goods are 5000 - 500 = 4500 and the profit is 5000 - 3000 - 900 =
  // 1100. The 市场 average is 20 / 8 = 2.5, and its unreadable line is skipped, whereas 贸易 keeps
  // such a line as escaped text.
  const struct {
    LType kind;
    const char* details;
    const char* lines;
  } cases[] = {
      {LType::生产, R"({"Gid":2,"Num":"1500","Quality":3})",
       "\n<b>产品:</b> 苹果\n<b>数量:</b> 1500\n<b>品质:</b> 3"},
      {LType::生产, R"({"Gid":99})", ""},
      {LType::生产, "not a message", ""},
      {LType::其他, "备注", "\n备注"},
      {LType::市场, "{\"Gid\":2,\"Num\":-8,\"Quality\":1,\"Money\":20}\nbroken\n{\"Gid\":2,\"Num\":3}\n",
       "\n<b>产品:</b> 苹果Q1x8\n<b>均价:</b> ¥2.500\n\n<b>产品:</b> 苹果Q0x3\n"},
      {LType::销货, R"({"Cost":3000,"Bonus":500,"Money":900})",
       "\n<b>物品:</b> ¥4,500\n<b>奖励:</b> ¥500\n<b>成本:</b> ¥3,000\n<b>工资:</b> ¥900\n<b>利润:</b> "
       "¥1,100"},
      {LType::销货, "{}",
       "\n<b>物品:</b> ¥5,000\n<b>奖励:</b> ¥0\n<b>成本:</b> ¥0\n<b>工资:</b> ¥470\n<b>利润:</b> ¥4,530"},
      {LType::贸易, R"({"Gid":2,"Num":12.3,"Price":4})", "\n<b>贸易:</b> 苹果x12.3@4"},
      {LType::贸易, "甲\n乙", "\n甲\n乙"},
      {LType::贸易, "{\"Gid\":2,\"Num\":1,\"Price\":4}\n<乙>", "\n<b>贸易:</b> 苹果x1@4\n&lt;乙>"},
      {LType::工资, "不读", ""},
  };
  const std::string header = "说明#7\n\n<b>时间:</b> 2024/01/01 00:00:01\n<b>金额:</b> ¥5,000\n";
  for (const auto& [kind, details, lines] : cases) {
    const Ref<CompanyLog> entry = CompanyLog::New({.Id = 7,
                                                   .Ltype = static_cast<int>(kind),
                                                   .Money = 5000,
                                                   .Info = "说明",
                                                   .Ltime = kUnixEpochOffset + 1,
                                                   .Details = details});
    EXPECT_EQ(entry->DetailText(), header + lines) << details;
  }
}

}  // namespace
}  // namespace game::test
