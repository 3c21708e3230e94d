/*
 * Keeps the company's money, experience and daily records consistent. Cash moves through Book,
 * which changes the balance and writes the log entry together; Pay adds a check that the cash is
 * there. OpenDay makes sure that today has a record, and CloseBooks refreshes the totals and
 * values the company into it.
 */
#include "localserver/rules/Books.h"

#include <algorithm>

#include "base/Checked.h"
#include "localserver/rules/Acts.h"

namespace game::server {
namespace {

constexpr std::size_t kEntriesKept = 800;
constexpr int kDaysKept = 7;

/// The client caches the records of several companies in one table, so the id holds the company's.
int RecordId(const wire::Company& company, int day) {
  // Company 3 on day 20000 gets id 320000. Ids of different companies stay apart as long as the
  // day number is below 100,000.
  constexpr int kDaysPerCompany = 100'000;
  return company.Id * kDaysPerCompany + day;
}

double StockValue(const Player& player) {
  double value = 0;
  for (const wire::Goods& stack : player.stacks) value += stack.Cost;
  for (const wire::Building& building : player.buildings) {
    // The undelivered part of a running order counts at its cost, because its inputs have left the
    // stacks and its wages are already paid.
    if (ActOf(building) == Act::Making) value += CostOfUnits(building, building.Allnum - building.Overnum);
  }
  return value;
}

double PatentValue(const Player& player) {
  constexpr int kInputsPerPatent = 4;
  double value = 0;
  // Goods with a StudyId of 0 add nothing. Otherwise each patent counts as four units of the input
  // at base price; the leading 1.0 keeps the product in floating point.
  for (const wire::Study& study : player.research) {
    if (const int input = GoodsOf(study.Gid).StudyId)
      value += 1.0 * GoodsOf(input).PriceBase * study.Exp * kInputsPerPatent;
  }
  return value;
}

void Appraise(const Player& player, wire::Financial& day) {
  day.Money = player.company.Money;
  day.MoneyGoods = ToLong(StockValue(player));
  day.CvPatent = ToLong(PatentValue(player));
  // A record may be valued several times a day, so the sums start from zero each time.
  day.CvBuild = day.MoneyPay = day.MoneyBank = 0;
  for (const wire::Building& building : player.buildings)
    day.CvBuild += ToLong(TypeOf(building).Money) * building.Lv;
  for (const wire::Market& order : player.orders) day.MoneyPay += ToLong(order.Cost);
  for (const wire::BankBusiness& account : player.bankAccounts) day.MoneyBank += account.Money;
  day.Cv = day.Money + day.MoneyGoods + day.MoneyPay + day.CvBuild + day.CvPatent + day.MoneyBank;
}

}  // namespace

// Zero amounts leave no log entry. MoneyNow is read after the balance changes, so the entry shows
// the new balance.
void Book(const Turn& turn, std::int64_t amount, const Entry& entry) {
  if (amount == 0) return;
  Player& player = turn.player;
  player.company.Money = CheckedAdd(player.company.Money, amount);
  player.ledger.Add({.Id = player.NewId(),
                     .Cid = player.company.Id,
                     .Ltype = static_cast<int>(entry.topic),
                     .Money = amount,
                     .MoneyNow = player.company.Money,
                     .Info = entry.text,
                     .Ltime = turn.now,
                     .Details = entry.details,
                     .Bid = entry.buildingId});
  player.ledger.KeepNewest(kEntriesKept);
}

void Pay(const Turn& turn, std::int64_t price, const Entry& entry) {
  // A price of zero passes even when the account is overdrawn; otherwise a free action would be
  // refused.
  Require(price == 0 || price <= turn.player.company.Money, ErrorMsg::现金不足);
  Book(turn, -price, entry);
}

void PayGold(const Turn& turn, std::int64_t price) {
  Require(price <= turn.player.company.Gold, ErrorMsg::金币不足);
  turn.player.company.Gold -= static_cast<int>(price);
}

// A value of 5000 gives 5 points. The total stops at the top level's threshold, and one large
// reward can raise several levels at once.
void Reward(const Turn& turn, double value) {
  constexpr double kValuePerPoint = 1000;
  wire::Company& company = turn.player.company;
  company.Exp =
      std::min(company.Exp + static_cast<float>(value / kValuePerPoint), ExperienceToLeave(kTopLevel));
  while (company.Lv < kTopLevel && company.Exp >= ExperienceToLeave(company.Lv)) ++company.Lv;
}

void OpenDay(const Turn& turn) {
  Player& player = turn.player;
  const int today = DayOf(turn.now);
  // Makes repeated calls on the same day harmless; the exchange quota is reset only when the day
  // is new.
  if (player.days.Find(RecordId(player.company, today))) return;
  player.company.MkMoney = player.company.MkMoneyMaxAdd = 0;

  // Nothing changes while the player is away, so the days in between repeat the last.
  const int lastDay = player.days.empty() ? today : player.days.back().Days;
  // If today is day 100 and the last record is day 97, days 98 to 100 are added. After a long
  // absence it starts at day 94, as older days would be removed at once. With no records, or a
  // last record later than today, only today is added.
  for (int day = std::clamp(lastDay + 1, today - kDaysKept + 1, today); day <= today; ++day) {
    Appraise(player,
             player.days.Add({.Id = RecordId(player.company, day), .Cid = player.company.Id, .Days = day}));
  }
  // Counted from today, which is not the newest record after the clock was set back.
  while (player.days.begin()->Days <= today - kDaysKept) player.days.Remove(player.days.begin()->Id);
}

void CloseBooks(const Turn& turn) {
  constexpr double kQuotaPerLevel = 2'000'000;
  Player& player = turn.player;
  player.company.MkMoneyMax = kQuotaPerLevel * player.company.Lv;
  player.company.BuildLvAll = 0;
  // ManagementFee works from this total, so wages depend on it being brought up to date here.
  for (const wire::Building& building : player.buildings) player.company.BuildLvAll += building.Lv;
  // Must come before the lookup below, which relies on today's record being there.
  OpenDay(turn);
  Appraise(player, *player.days.Find(RecordId(player.company, DayOf(turn.now))));
}

}  // namespace game::server
