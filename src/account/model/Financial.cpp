/*
 * Finds daily finance records in the cache and adds up their parts. The lookups give null when no
 * record matches, so callers must test the result before they use it.
 */
#include "account/model/Financial.h"

#include <algorithm>

#include "account/model/Company.h"
#include "base/Checked.h"
#include "shell/GT.h"

namespace game {

Ref<Financial> Financial::GetByDay(int day) {
  return Find([day](const Financial& record) { return record.Days == day && record.Cid == Company::Cid; });
}

Ref<Financial> Financial::GetByToDay() { return GetByDay(GT::GetDays()); }

// Takes the record with the highest Days, whatever the cache's order.
Ref<Financial> Financial::GetByLastDay(int Cid) {
  const auto records = Where([Cid](const Financial& record) { return record.Cid == Cid; });
  return records.empty() ? nullptr : *std::ranges::max_element(records, {}, &Financial::Days);
}

std::int64_t Financial::MoneyFlow() const { return CheckedAdd(CheckedAdd(MoneyGoods, MoneyPay), Money); }

std::int64_t Financial::MoneyFixed() const { return CheckedAdd(CvBuild, CvPatent); }

}  // namespace game
