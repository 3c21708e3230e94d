// A building's wages and rates. The server checks these figures: each is computed in single precision, in the
// order written.

#include <algorithm>

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildExtend.h"
#include "city/model/Building.h"
#include "production/model/Employees.h"
#include "production/model/GoodsConfig.h"
#include "production/model/GoodsSellCfg.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr int kMaxProficiency = 10;
constexpr float kFeeSavedPerProficiency = 0.09F;

constexpr float kScoreStep = 10;
constexpr float kSalesBonusPerScoreStep = 0.05F;

// A mine's abundance values are stored in ten-thousandths.
constexpr float kAbundanceScale = 10'000;
// Abundance falls in a straight line: a value measured at 9000 ten days ago gives (9000 - 33) /
// 10000 = 0.8967.
constexpr float kAbundanceChangePerDay = -3.3F;
constexpr float kAbundanceOfUnsavedMine = 0.88F;
constexpr int kFirstValidDay = 100;

constexpr int kDaysUntilApartmentsEmpty = 100;
constexpr float kLowestApartmentRate = 0.591F;

}  // namespace

float Building::WagesJust() const { return Config()->Wages * static_cast<float>(Lv); }

// With a base wage of 100, level 3 and a fee share of 0.1, this gives 300 * 1.1 = 330 an hour.
float Building::Wages() const { return WagesJust() * (Company::Get(Cid)->MgrPer() + 1); }

float Building::WagesMgr() const { return WagesJust() * Company::Get(Cid)->MgrPer(); }

float Building::WagesSales() const { return Config()->WagesSales(Cid); }

float Building::WagesMgrLower(int plv) const {
  if (plv <= 0) return 0;
  const auto proficiency = static_cast<float>(std::min(plv, kMaxProficiency));
  // Each point saves 9 % of the fee, so the cap of 10 points leaves at least a tenth of it to pay.
  // The fee is taken as the difference of the two wages, and the lower bound keeps a negative fee
  // from turning into a saving.
  return std::max(0.0F, (Wages() - WagesJust()) * proficiency * kFeeSavedPerProficiency);
}

double Building::GetWagesByTime(double time, int plv) const {
  // Half an hour (1800 seconds) at 330 an hour with no proficiency comes to 165.
  return time / kSecondsPerHour * (Wages() - WagesMgrLower(plv));
}

float Building::MakePer() {
  if (Cid == 0) Cid = Company::Cid;
  const Ref<Employees> manager = Employees::GetByBid(Id);
  return Company::Get(Cid)->MakePer() + (manager ? manager->AttrMakePer() : 0);
}

// A score of 40 is four steps of ten, so it adds 4 * 0.05 = 0.2.
float Building::ScoreAddPer() const { return Score / kScoreStep * kSalesBonusPerScoreStep; }

float Building::FengDu(int gid) const {
  if (Id == 0) return kAbundanceOfUnsavedMine;
  const Ref<BuildExtend> extend = Extend();
  if (!extend) return 0;
  const std::vector<std::string> values = Split(extend->Info, ",");
  const std::vector<std::string> goods = Split(Config()->Goods, ",");
  // Values and goods are matched by position, so lists of different lengths cannot be paired and
  // yield 0.
  if (values.size() != goods.size()) {
    Log::Warning("Building.FengDu IsError");
    return 0;
  }
  // This must come before the subtraction below: a mine dated today has lost nothing yet, while a
  // missing date would count as a huge number of days.
  if (extend->Days < kFirstValidDay) extend->Days = GT::Days();

  const auto slot = std::ranges::find(goods, std::to_string(gid));
  if (slot == goods.end()) return 0;
  const float measured = ParseFloat(values.at(slot - goods.begin()));
  const auto daysSince = static_cast<float>(CheckedSubtract(GT::Days(), extend->Days));
  return (measured + daysSince * kAbundanceChangePerDay) / kAbundanceScale;
}

float Building::FengDuMax() const {
  const Ref<BuildExtend> extend = Extend();
  if (!extend || extend->Info.empty()) return 0;
  const std::vector<std::string> values = Split(extend->Info, ",");
  if (values.size() != Split(Config()->Goods, ",").size()) return 0;
  float best = 0;
  // The daily loss is left out here, unlike in FengDu, and starting from 0 means that a negative
  // result is never returned.
  for (const std::string& value : values) best = std::max(best, ParseFloat(value) / kAbundanceScale);
  return best;
}

float Building::ApartmentPer() {
  // For apartments, Allnum is the day on which they were last fully let.
  const int today = GT::Days();
  if (Allnum == 0) Allnum = today;
  // The day number is subtracted from the constant first, which keeps the sum small. Last full on
  // day 500 and seen on day 530, it is 500 + (100 - 530) = 70 days, a rate of 0.7. The lower bound
  // takes over after 41 days, when 0.59 falls below 0.591.
  const auto daysLeft = static_cast<float>(CheckedAdd(Allnum, kDaysUntilApartmentsEmpty - today));
  return std::max(daysLeft / kDaysUntilApartmentsEmpty, kLowestApartmentRate);
}

float Building::FindSellMaxMoney(const Ref<GoodsConfig>& cfg, float& price) const {
  price = cfg->PriceSell;
  const Ref<GoodsSellCfg> retail = GoodsSellCfg::Get(cfg->Id);
  // Selling 10 an hour at 50, bought at 30, with wages of 120, leaves 500 - 300 - 120 = 80.
  return retail->SellNum * retail->PriceSell - cfg->PriceBuyTrade() * retail->SellNum - Wages();
}

float Building::FindSellMaxMoney2(const Ref<GoodsConfig>& /*cfg*/, float& price) const {
  price = 0;
  return 0;
}

}  // namespace game
