/*
 * Shows companies to the player, changes the player's own and redeems codes. Other companies come
 * from two sources, the world's rivals and the accounts in the store, so a lookup by id has to try
 * both. What belongs to someone else is put into the reply directly, while changes to the player's
 * own records reach it by differing from `known`.
 */
#include "localserver/features/Companies.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "localserver/features/Accounts.h"
#include "localserver/rules/Books.h"

namespace game::server {
namespace {

enum class Operation { Rename = 1, NoticeReward = 2, Blacklist = 3 };

void Rename(Call& call) {
  constexpr int kPriceInGold = 200;
  const std::string name = CheckedCompanyName(call, call.request.Message);
  // Compared after trimming and before paying, so the present name with spaces around it costs no
  // gold.
  Require(name != call.player.company.Name, ErrorMsg::没有变化);
  PayGold(call, kPriceInGold);
  call.player.company.Name = name;
}

void RewardReading(Call& call) {
  constexpr int kGold = 10;
  wire::Company& company = call.player.company;
  // TaskDay keeps the day of the last reward. Claimed on day 100, the next one is due from day
  // 101.
  Require(company.TaskDay < DayOf(call.now), "今天已经领取过公告奖励");
  company.TaskDay = DayOf(call.now);
  company.Gold += kGold;
}

void ChangeBlacklist(Call& call) {
  const int other = call.Argument(0);
  const bool remove = call.Argument(1) != 0;
  const bool exists = TheWorld().rivals.contains(other) || call.store.Find(other);
  Require(exists && other != call.player.company.Id, ErrorMsg::参数错误);
  // Removing first keeps an id from being listed twice when it is added again.
  call.player.blacklist.removeAll(other);
  if (!remove) call.player.blacklist.append(other);
}

void PutRival(Call& call, const Rival& rival) {
  wire::Financial finances = rival.finances;
  finances.Days = DayOf(call.now);
  wire::Put(call.reply, ProfileOf(call, rival));
  wire::Put(call.reply, finances);
}

void PutOtherPlayer(Call& call, const Player& other) {
  const wire::Company& company = other.company;
  // Names just the fields that others get to see; the rest, such as Gold and Silver, stay at their
  // defaults.
  wire::Put(call.reply, wire::Company{.Id = company.Id,
                                      .Logoid = company.Logoid,
                                      .Name = company.Name,
                                      .Lv = company.Lv,
                                      .BuildLvAll = company.BuildLvAll,
                                      .CreateTime = company.CreateTime,
                                      .LastTime = company.LastTime});
  wire::Put(call.reply, other.days.back());
}

}  // namespace

wire::Company ProfileOf(const Turn& turn, const Rival& rival) {
  wire::Company company = rival.company;
  // Rounds down to the start of the day. At 30.5 days LastTime is day 30, and a rival aged 10 days
  // was created on day 20, so its age never changes.
  company.LastTime = turn.now / kDay * kDay;
  company.CreateTime = company.LastTime - rival.ageInDays * kDay;
  return company;
}

void OnCompanyLoadOther(Call& call) {
  const int id = call.request.Num;
  if (id == call.player.company.Id) {
    // Forgetting these records makes the reply send them again, even if nothing changed.
    call.known.company = {};
    call.known.days = {};
  } else if (const Player* other = call.store.Find(id); other && other->HasCompany()) {
    PutOtherPlayer(call, *other);
  } else {
    PutRival(call, Existing(TheWorld().rivals, id, "没有这家公司"));
  }
}

void OnCompanyModify(Call& call) {
  switch (static_cast<Operation>(call.request.Num)) {
    case Operation::Rename:
      return Rename(call);
    case Operation::NoticeReward:
      return RewardReading(call);
    case Operation::Blacklist:
      return ChangeBlacklist(call);
  }
  throw Refusal(ErrorMsg::参数错误);
}

void OnCompanyLogLoad(Call& call) {
  const int buildingId = call.Argument(0);
  for (const wire::CompanyLog& entry : call.player.ledger) {
    if (entry.Bid == buildingId) wire::Put(call.reply, entry);
  }
}

void OnCdkeyLoadOnce(Call& call) {
  Player& player = call.player;
  wire::Cdkey code = Existing(TheWorld().codes, std::string(Trim(call.request.Message)), "激活码无效");
  for (const wire::Cdkey& used : player.redeemed) Require(used.Code != code.Code, "这个激活码已经使用过了");
  // The copy needs an Id of its own in the player's table, which is why the test for repeated use
  // goes by Code.
  code.Id = player.NewId();
  player.redeemed.Add(code);

  Book(call, code.Money, {Topic::Code, "激活码奖励"});
  player.company.Gold += code.Gold;
  player.company.Silver += code.Silver;
  for (const auto& [name, amount] :
       {std::pair{"现金", code.Money}, {"金币", code.Gold}, {"银币", code.Silver}}) {
    if (amount > 0) call.reply.Messages.push_back(Format("获得{0} {1}", name, FormatNumber(amount, 0)));
  }
}

}  // namespace game::server
