/*
 * Runs buildings whose results depend on time alone. Begin stamps an act's start, end and last
 * collection, and MakeIdle clears them. Apartments settle rent and wages afterwards, for the
 * seconds since Checktime, while the port and the centres are paid in advance, in cash and in
 * gold. Supply lines are checked for form and stored in the centre's extension record.
 */
#include "localserver/features/Offices.h"

#include <cmath>

#include "base/Checked.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "localserver/features/Buildings.h"
#include "localserver/rules/Acts.h"
#include "localserver/rules/Books.h"
#include "localserver/rules/Rates.h"

namespace game::server {
namespace {

// For a centre, the type's Wages field is a daily price in gold for each level, not an hourly wage
// in cash.
double GoldPerDay(const wire::Building& centre) {
  return static_cast<double>(TypeOf(centre).Wages) * centre.Lv;
}

/// "buy 0 or sell 1,goods,quality,quantity,price"
bool IsSupplyLine(const std::string& line) {
  constexpr std::size_t kLongestLine = 64;
  // A field that is not a number makes the lookup use goods id 0, so the line passes only if the
  // catalogue knows the id.
  const std::vector<std::string> fields = Split(line, ",");
  return line.size() <= kLongestLine && !Contains(line, "\n") && fields.size() == 5 &&
         TryParseInt(fields[0]) && TheWorld().goods.contains(TryParseInt(fields[1]).value_or(0)) &&
         TryParseInt(fields[2]) && TryParseInt(fields[3]) && TryParseFloat(fields[4]);
}

}  // namespace

void StartLetting(const Turn& turn, wire::Building& apartments) {
  Begin(turn, apartments, Act::Letting, LongestOrder(turn.player.company), kMinute);
  // A Goon above zero makes CollectRent start a new period when this one ends.
  apartments.Goon = 1;
}

// Rent and wages cover the same seconds, which stop counting at Overtime. Time between the end of
// a period and a late collection therefore earns nothing and costs nothing.
std::string CollectRent(const Turn& turn, wire::Building& apartments) {
  const int seconds = UncollectedSeconds(turn, apartments);
  const double hours = static_cast<double>(seconds) / kHour;
  const std::int64_t rent = ToLong(RoundEven(HourlyRent(turn, apartments) * hours));
  const std::int64_t wages = ToLong(RoundEven(HourlyWages(turn, apartments) * hours));
  Book(turn, rent,
       {Topic::Other, "租金:" + NameOf(apartments), Format("出租{0}小时", FormatNumber(hours, 2)),
        apartments.Id});
  Book(turn, -wages, {Topic::Wages, "工资:" + NameOf(apartments), {}, apartments.Id});
  Reward(turn, static_cast<double>(std::max<std::int64_t>(rent - wages, 0)));
  // Moves on only after both amounts are worked out, since UncollectedSeconds measures from
  // Checktime.
  apartments.Checktime += seconds;

  if (HasEnded(turn, apartments)) apartments.Goon > 0 ? StartLetting(turn, apartments) : MakeIdle(apartments);
  return rent == 0
             ? ""
             : Format("{0} 收到租金 {1}", NameOf(apartments), FormatCurrency(static_cast<double>(rent), 0));
}

void OpenPort(const Turn& turn, wire::Building& office) {
  const double wages = static_cast<double>(HourlyWages(turn, office)) * kDay / kHour;
  // Pay refuses when cash is short, so the office does not begin its day unpaid.
  Pay(turn, ToLong(std::ceil(wages)), {Topic::Wages, "工资:" + NameOf(office), {}, office.Id});
  Begin(turn, office, Act::Port, kDay);
}

void RenewCentre(const Turn& turn, wire::Building& centre, int days) {
  constexpr int kMostDays = 999;
  Require(TypeOf(centre).IsCentre(), ErrorMsg::建筑类型不匹配);
  Require(days > 0 && days <= kMostDays, ErrorMsg::参数错误);
  PayGold(turn, ToLong(GoldPerDay(centre) * days));
  if (ActOf(centre) == Act::Paid && !HasEnded(turn, centre)) {
    // A running period grows from its old end, so days already paid for are kept.
    centre.Overtime = CheckedAdd(centre.Overtime, days * kDay);
  } else {
    RequireReady(turn, centre);
    Begin(turn, centre, Act::Paid, days * kDay);
  }
}

void CancelCentre(const Turn& turn, wire::Building& centre) {
  // At 20 gold a day with three days left, 30 gold comes back.
  turn.player.company.Gold += ToInt(GoldPerDay(centre) * (centre.Overtime - turn.now) / kDay / 2);
  MakeIdle(centre);
}

void SetSupplyLines(const Turn& turn, const wire::Building& centre, const std::vector<std::string>& lines) {
  // A centre holds at most one line for each of its levels.
  Require(std::ssize(lines) <= centre.Lv && std::ranges::all_of(lines, IsSupplyLine), ErrorMsg::参数错误);
  ExtensionOf(turn, centre).Info = Join(lines, "\n");
}

}  // namespace game::server
