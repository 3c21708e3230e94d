/*
 * Adds up one day of the player's money log into an income statement and writes it into the named
 * lines. Awake maps the name of each InfoLine to its text and has to run before _InitShow, because
 * a key missing from the map is skipped silently. _InitShow then collects the day's sums through
 * StatementOf, formats them and hands them to TrySetValueByKey.
 */
#include "account/view/ledger/CpyInfoCaiwu.h"

#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "shell/GT.h"

namespace game {
namespace {

/// The material cost is a positive amount; the other sums keep their signs.
struct Statement {
  // Profit takes the signed amount whatever the kind, while the switch files it under one heading.
  // A sale of 500, a purchase of -200 and a fee of -30 give sales 500, materials 200, fees -30 and
  // profit 270.
  void Add(const CompanyLog& log) {
    const auto amount = static_cast<double>(log.Money);
    profit += amount;
    switch (log.Kind()) {
      case LType::零售:
      case LType::市场:
      case LType::合同:
      case LType::贸易:
      case LType::销货:
        if (log.IsIncome()) {
          sales += amount;
        } else {
          materials += std::abs(static_cast<float>(log.Money));
        }
        break;
      case LType::利息:
        interest += amount;
        break;
      case LType::税费:
        fees += amount;
        break;
      // Kinds without a case of their own, such as 工资 and 建筑, are gathered here.
      default:
        other += amount;
    }
  }

  double sales = 0;
  double materials = 0;
  double fees = 0;
  double interest = 0;
  double other = 0;
  double profit = 0;
};

/// Both midnights belong to the day.
Statement StatementOf(std::int64_t day) {
  const std::int64_t start = day * kSecondsPerDay;
  Statement statement;
  for (const Ref<CompanyLog>& log : CompanyLog::ListByCid(Company::Cid)) {
    if (log->Time() >= start && log->Time() <= start + kSecondsPerDay) statement.Add(*log);
  }
  return statement;
}

}  // namespace

void CpyInfoCaiwu::Awake() {
  // The map points at texts inside this object's lines, so it is valid as long as they are.
  for (InfoLine* line : GetComponentsInChild1<InfoLine>(*this)) btns[line->Name()] = &line->信息;
}

void CpyInfoCaiwu::_InitShow(int days) {
  // Days count from 0 here, while day 1 of the Financial records begins at second 0; the two
  // numbers must not be mixed. Second 200000 with `days` 0 gives day 2, which starts at 172800.
  const Statement statement = StatementOf(GT::Seconds() / kSecondsPerDay - days);
  const std::pair<const char*, double> lines[] = {{"销售收入", statement.sales},
                                                  {"物料成本", statement.materials},
                                                  {"运输成本", 0},
                                                  {"建设费用", 0},
                                                  {"交易税费", 0},
                                                  {"高管费用", 0},
                                                  {"会计费用", statement.fees},
                                                  {"银行利息", statement.interest},
                                                  {"其他综合", statement.other},
                                                  {"净利润", statement.profit}};
  for (const auto& [key, amount] : lines) TrySetValueByKey(key, GT::FMoney(amount));
  // A day that ends at exactly 0 is no loss.
  loss.Set(statement.profit < 0 ? 1 : 0);
}

void CpyInfoCaiwu::TrySetValueByKey(const std::string& key, std::string value) {
  if (const auto line = btns.find(key); line != btns.end()) line->second->Set(std::move(value));
}

}  // namespace game
