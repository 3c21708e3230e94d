/*
 * Turns a log entry into lines of markup. DetailText writes the heading, time and amount, then
 * AddDetails chooses by kind how Details is read and appends to the same list. The readers of
 * many-line details catch a Failure piece by piece; elsewhere it ends the details and DetailText
 * returns the lines gathered so far.
 */
#include <cmath>

#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "city/model/BuildConfig.h"
#include "production/model/GoodsConfig.h"
#include "shell/GT.h"

namespace game {
namespace {

// The building type whose WagesSales gives the wages when a sale carries none of its own.
constexpr int kSalesOfficeType = 26;

using Lines = std::vector<std::string>;

/// Throws for goods that are not in the catalogue.
std::string GoodsName(int gid) { return GoodsConfig::Get(gid)->Name; }

std::string Amount(std::int64_t money) { return GT::FMoney(static_cast<double>(money)); }

// Details holds one JSON order. Unknown goods throw before the first line is added, so such an
// entry shows no details at all.
void AddProduction(const CompanyLog& log, Lines& lines) {
  const auto order = wire::FromJson<MakeGoods>(log.Details);
  lines.push_back("<b>产品:</b> " + GoodsName(order.Gid));
  lines.push_back(Format("<b>数量:</b> {0}", order.Num));
  lines.push_back(Format("<b>品质:</b> {0}", order.Quality));
}

void AddExchangeOrders(const CompanyLog& log, Lines& lines) {
  for (const std::string& piece : Split(log.Details, "\n")) {
    try {
      const auto order = wire::FromJson<MarketMsg>(piece);
      // Num and Money may be negative, so both lose their sign here: Num -3 with Money 600 shows a
      // quantity of 3 and an average price of 200. The test for a quantity above 0 keeps the
      // division from meeting zero.
      const double quantity = std::abs(static_cast<double>(order.Num));
      lines.push_back(
          Format("<b>产品:</b> {0}Q{1}x{2}", GoodsName(order.Gid), order.Quality, ToLong(quantity)));
      if (order.Money != 0 && quantity > 0) {
        lines.push_back("<b>均价:</b> " + GT::FMoney(std::abs(order.Money) / quantity, 3));
      }
      // An empty line parts one order from the next. A piece that cannot be parsed, or names
      // unknown goods, fails before its first line and so leaves no trace.
      lines.emplace_back();
    } catch (const Failure&) {
      continue;
    }
  }
}

// The entry's Money is the whole takings, bonus included. With Money 1000, Bonus 100, Cost 600 and
// wages 50, the goods come to 900 and the profit to 1000 - 600 - 50 = 350.
void AddSale(const CompanyLog& log, Lines& lines) {
  const auto sale = wire::FromJson<MoneyLogItem>(log.Details);
  const float wages = sale.Money > 0 ? static_cast<float>(sale.Money)
                                     : BuildConfig::Get(kSalesOfficeType)->WagesSales(Company::Cid);
  const auto less = [&log](std::int64_t part) { return CheckedSubtract(log.Money, part); };
  lines.push_back("<b>物品:</b> " + Amount(less(sale.Bonus)));
  lines.push_back("<b>奖励:</b> " + Amount(sale.Bonus));
  lines.push_back("<b>成本:</b> " + Amount(sale.Cost));
  lines.push_back("<b>工资:</b> " + GT::FMoney(wages));
  lines.push_back("<b>利润:</b> " + GT::FMoney(static_cast<float>(less(sale.Cost)) - wages));
}

void AddTrades(const CompanyLog& log, Lines& lines) {
  for (const std::string& piece : Split(log.Details, "\n")) {
    try {
      const auto batch = wire::FromJson<wire::NeedGoodsItem>(piece);
      lines.push_back(Format("<b>贸易:</b> {0}x{1}@{2}", GoodsName(batch.Gid), batch.Num, batch.Price));
    } catch (const Failure&) {
      // The piece that cannot be read, as it stands: the whole text for each such piece would show it again
      // and again, and grow with the square of its lines.
      lines.push_back(EscapeMarkup(piece));
    }
  }
}

void AddDetails(const CompanyLog& log, Lines& lines) {
  switch (log.Kind()) {
    case LType::生产:
      return AddProduction(log, lines);
    case LType::零售:
    case LType::其他:
    case LType::高管:
      // These kinds carry plain text, escaped so that no tag in it can act as markup in the
      // result.
      return lines.push_back(EscapeMarkup(log.Details));
    case LType::市场:
    case LType::建筑:
      return AddExchangeOrders(log, lines);
    case LType::销货:
      return AddSale(log, lines);
    case LType::贸易:
      return AddTrades(log, lines);
    default:
      return;
  }
}

}  // namespace

std::string CompanyLog::DetailText() const {
  Lines lines = {Format("{0}#{1}", EscapeMarkup(Info), Id), "", "<b>时间:</b> " + GT::DateStr(Time()),
                 "<b>金额:</b> " + Amount(Money), ""};
  try {
    // AddDetails fills `lines` in place, so the heading and whatever was added before a Failure
    // still reach the Join.
    AddDetails(*this, lines);
  } catch (const Failure&) {
    Log::Info("Details:" + Details);
  }
  return Join(lines, "\n");
}

}  // namespace game
