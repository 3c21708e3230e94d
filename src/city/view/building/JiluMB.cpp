/*
 * Requests the money log of the current building and, once it has loaded, lists the entries and
 * sums up two days. OnLoaded reads the current building anew, as another may be on show by then.
 */
#include "city/view/building/JiluMB.h"

#include <cmath>

#include "account/model/CompanyLog.h"
#include "city/model/Building.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr float kBaseHeight = 30;
constexpr float kRowHeight = 90;

}  // namespace

void JiluMB::OnShow() {
  if (const Ref<Building> b = CurrentBuild()) CompanyLog::SendLoadByBid(b->Id, {this, &JiluMB::OnLoaded});
}

void JiluMB::OnLoaded() {
  // Cleared first, so that loading again does not add to the old sums.
  moneys = {};
  const Ref<Building> b = CurrentBuild();
  if (!b) return;

  const std::vector<Ref<CompanyLog>> logs = CompanyLog::ListByBid(b->Id);
  const auto& rows = tool.InitScrollView(static_cast<int>(logs.size()), kBaseHeight, kRowHeight);
  for (std::size_t i = 0; i < logs.size(); ++i) rows.at(i)->_InitShow(logs.at(i));

  const int now = GT::Seconds();
  for (const Ref<CompanyLog>& log : logs) {
    const bool isIncome = log->Money >= 1;
    // Both windows slide with the present time instead of starting at midnight. An entry 30 hours
    // old falls into the earlier day, and one 50 hours old is listed but not summed.
    if (log->Time() > now - kSecondsPerDay) {
      moneys.at(isIncome ? kLastIncome : kLastSpending) += static_cast<double>(log->Money);
    } else if (log->Time() > now - 2 * kSecondsPerDay) {
      moneys.at(isIncome ? kEarlierIncome : kEarlierSpending) += static_cast<double>(log->Money);
    }
  }
  // The texts stand in the order of Sum, and spending is shown without its sign.
  for (std::size_t i = 0; i < texts.size(); ++i) texts.at(i).Set(GT::FMoney(std::abs(moneys.at(i))));
}

}  // namespace game
