#pragma once

#include <string>

#include "localserver/rules/Turn.h"

// Cash, gold and experience, the money log and the daily records.
namespace game::server {

/// `CompanyLog::Ltype`, as far as the rules write it.
enum class Topic {
  Production = 1,
  Retail = 2,
  Exchange = 3,
  Construction = 4,
  Other = 7,
  Tax = 8,
  Code = 13,
  Wages = 14
};

/// What the money log says of a movement of cash.
struct Entry {
  Topic topic = Topic::Other;
  std::string text;
  std::string details;
  int buildingId = 0;
};

/// Moves cash, in or out, and logs it. Debts that have already arisen may overdraw the account.
void Book(const Turn& turn, std::int64_t amount, const Entry& entry);

/// Spends cash, or refuses when there is too little.
void Pay(const Turn& turn, std::int64_t price, const Entry& entry);
void PayGold(const Turn& turn, std::int64_t price);

/// Gives the experience for building, making or earning this much.
void Reward(const Turn& turn, double value);

/// Begins today's record, and the day's exchange quota, unless that has been done.
void OpenDay(const Turn& turn);

/// Brings the company's totals and today's record up to date.
void CloseBooks(const Turn& turn);

}  // namespace game::server
