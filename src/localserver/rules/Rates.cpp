/*
 * Computes wages, output, sales, prices, rent and times from the state of the company, without
 * changing it. Most rates start from a base value times the building's level and are then adjusted
 * by bonuses from directors, the building's manager and the paid centres. The management fee
 * enters every wage through HourlyWages. Progress in research and proficiency is turned into
 * levels by one shared step counter.
 */
#include "localserver/rules/Rates.h"

#include <algorithm>
#include <array>

#include "base/Checked.h"
#include "localserver/rules/Acts.h"
#include "localserver/world/Sheet.h"

namespace game::server {
namespace {

using Attribute = int wire::Employees::*;

// The values are the job numbers under which directors are stored; building managers use
// ManagerJob instead.
enum class Director { Executive = 1, Production = 2, Sales = 3 };

const wire::Employees* Holder(const Turn& turn, int job) {
  return turn.player.staff.FindBy(&wire::Employees::Job, job);
}

// A vacant post counts as skill 0, so it brings no bonus and is not an error.
float Skill(const Turn& turn, Director director, Attribute attribute) {
  const wire::Employees* holder = Holder(turn, static_cast<int>(director));
  return holder ? static_cast<float>(holder->*attribute) : 0;
}

/// Each band of ten points is worth a tenth less than the first.
float ManagerBonus(const Turn& turn, const wire::Building& building, Attribute attribute) {
  constexpr double kBonusPerShare = 0.0003642;
  const wire::Employees* manager = Holder(turn, ManagerJob(building));
  int shares = 0;
  // A manager with 25 points gets 10x10 + 10x9 + 5x8 = 230 shares, a bonus of about 0.084. Without
  // a manager the loop does not run.
  for (int point = 0; manager && point < manager->*attribute; ++point) shares += 10 - point / 10;
  return static_cast<float>(kBonusPerShare * shares);
}

// A centre helps only while its paid period runs; one that is missing, idle or expired counts as
// level 0.
float CentreLevel(const Turn& turn, Kind kind) {
  const wire::Building* centre = FindKind(turn, kind);
  const bool working = centre && ActOf(*centre) == Act::Paid && centre->Overtime >= turn.now;
  return working ? static_cast<float>(centre->Lv) : 0;
}

// The result is a fraction added to bare wages. A company with no building levels returns early,
// which also avoids dividing by zero below.
float ManagementFee(const Turn& turn) {
  const int levels = turn.player.company.BuildLvAll;
  if (levels == 0) return 0;
  int managers = 0;
  for (int i = 0; i < levels; ++i) {
    const auto level = static_cast<float>(i);
    // Each further building level needs more managers than the one before. With 19 levels the sum
    // is 190, which gives a fee of 190 / 1900 = 0.10.
    managers += ToInt((level / 1800 + 1) * level + 1.2);
  }
  auto fee =
      static_cast<float>(RoundEven(static_cast<float>(managers) / static_cast<float>(levels * 100), 2));
  // Each level of the centre takes off a tenth: at level 2, a fee of 0.10 becomes 0.08.
  fee += fee * CentreLevel(turn, Kind::ManagementCentre) / -10;
  const float skill = Skill(turn, Director::Executive, &wire::Employees::AttrMgr);
  // Skill lowers the fee twice, by a fixed amount and by a percentage. With 0.08 and skill 8 it is
  // 0.04 x 0.948, about 0.038. High skill would turn it negative, hence the limit at zero.
  return std::max(0.0F, (fee + skill / -200) * ((skill * -0.65F + 100) / 100));
}

float CompanyBonus(const Turn& turn, Kind centre, Director director, Attribute attribute) {
  // A level 5 centre and a director with skill 50 give 0.05 each, together 0.10.
  return CentreLevel(turn, centre) * 0.01F + Skill(turn, director, attribute) / 1000;
}

float BareWages(const wire::Building& building) {
  return TypeOf(building).Wages * static_cast<float>(building.Lv);
}

/// How many of the `steps`, one after another, `progress` has covered.
int LevelReached(double progress, const std::array<int, 10>& steps) {
  int level = 0;
  for (const int step : steps) {
    // The steps are costs for each level, not totals. With steps of 1000 and 5000, level 2 needs
    // 6000; at 5999 the remainder turns negative and stays so, leaving level 1.
    progress -= step;
    if (progress >= 0) ++level;
  }
  return level;
}

const wire::Study* StudyOf(const Turn& turn, const GoodsType& goods) {
  return turn.player.research.FindBy(&wire::Study::Gid, goods.Id);
}

int Proficiency(const Turn& turn, const GoodsType& goods) {
  constexpr std::array kPoints{1000, 5000, 10000, 20000, 40000, 80000, 160000, 320000, 640000, 1280000};
  const wire::Study* study = StudyOf(turn, goods);
  return study ? LevelReached(static_cast<double>(study->Pexp) / kExperiencePerPoint, kPoints) : 0;
}

/// The share of a unit's plain profit that its stars add. Stars below the goods' level earn the most.
double QualityFactor(const GoodsType& goods, int quality) {
  // For goods of level 3 at four stars, two stars earn 0.14 each and the next two 1/6 and 1/21,
  // about 0.494 in all. Later stars keep shrinking down to 1/141.
  const int early = std::min(std::max(goods.Lv - 1, 0), quality);
  double factor = 0.14 * early;
  for (int star = 0; star < quality - early; ++star) factor += 1.0 / (6 + 15 * std::min(star, 9));
  // Goods with a high cost relative to their price gain a little more: with the two early stars
  // above and a ratio of 0.5, the factor grows by a fifteenth.
  return factor + factor * (early * static_cast<double>(goods.Cost / goods.retail.PriceSell) / 15);
}

}  // namespace

float HourlyWages(const Turn& turn, const wire::Building& building) {
  return BareWages(building) * (ManagementFee(turn) + 1);
}

float ProductionWages(const Turn& turn, const wire::Building& building, const GoodsType& goods) {
  constexpr float kFeeSavedPerLevel = 0.09F;
  const float wages = HourlyWages(turn, building);
  // Proficiency reduces only the fee part of the wages. With bare wages of 100, a fee of 10 and
  // level 5, the result is 105.5; even level 10 leaves a tenth of the fee.
  return wages -
         (wages - BareWages(building)) * static_cast<float>(Proficiency(turn, goods)) * kFeeSavedPerLevel;
}

float HourlyOutput(const Turn& turn, const wire::Building& building, const GoodsType& goods) {
  constexpr float kListedAbundance = 0.88F;
  const Kind kind = TypeOf(building).kind();
  const Attribute skill = kind == Kind::Laboratory ? &wire::Employees::AttrTech : &wire::Employees::AttrMake;
  const float factor =
      1 + CompanyBonus(turn, Kind::ProductionCentre, Director::Production, &wire::Employees::AttrMake) +
      ManagerBonus(turn, building, skill);
  // A mine's listed yield applies at an abundance of 0.88, so a seam at 0.66 gives three quarters
  // of it.
  const float yield =
      kind == Kind::Mine ? goods.Yield / kListedAbundance * Abundance(turn, building, goods) : goods.Yield;
  return factor * (yield * static_cast<float>(building.Lv));
}

float HourlySales(const Turn& turn, const wire::Building& shop, const GoodsType& goods) {
  // Full fame of 100 adds half of the base sales.
  const float fame = shop.Score / 10 * 0.05F;
  const float bonus = CompanyBonus(turn, Kind::SalesCentre, Director::Sales, &wire::Employees::AttrSell) +
                      fame + ManagerBonus(turn, shop, &wire::Employees::AttrSell);
  return (bonus + 1) * goods.retail.SellNum * static_cast<float>(shop.Lv);
}

double RetailPrice(const Turn& turn, const wire::Building& shop, const GoodsType& goods, int quality) {
  // The profit on a unit without stars: the price less the base price and less the wages that fall
  // on one unit at the base sales rate. Quality 0 has a factor of 0 and sells at exactly
  // PriceSell.
  const float plainProfit =
      goods.retail.PriceSell - goods.PriceBase - TypeOf(shop).Wages / goods.retail.SellNumBase;
  const float brand = 1 + CentreLevel(turn, Kind::BrandCentre) / 10;
  return goods.retail.PriceSell + brand * QualityFactor(goods, quality) * plainProfit;
}

float HourlyRent(const Turn& turn, const wire::Building& apartments) {
  constexpr float kFullRent = 70000;
  constexpr float kLowestOccupancy = 0.591F;
  // Allnum holds the day of the last renovation. Ten days later occupancy is 0.90, or 63,000 an
  // hour for each level; from day 41 the lower limit applies.
  const float occupancy = static_cast<float>(apartments.Allnum - DayOf(turn.now) + 100) / 100;
  return std::max(occupancy, kLowestOccupancy) * kFullRent * static_cast<float>(apartments.Lv);
}

float Abundance(const Turn& turn, const wire::Building& mine, const GoodsType& goods) {
  constexpr float kDailyChange = -3.3F;
  const wire::BuildExtend& survey = Existing(turn.player.extensions.Find(mine.Id), ErrorMsg::建筑类型不匹配);
  const std::vector<int>& seams = TypeOf(mine).goods;
  // The survey lists its values in the same order as the type's goods, so the position of one
  // finds the other. The goods must belong to this mine.
  const int surveyed = ParseIds(survey.Info).at(std::ranges::find(seams, goods.Id) - seams.begin());
  // A seam surveyed at 8000 loses 33 in ten days, which leaves 0.7967.
  return (static_cast<float>(surveyed) + static_cast<float>(DayOf(turn.now) - survey.Days) * kDailyChange) /
         10000;
}

int ResearchStars(const Turn& turn, const GoodsType& goods) {
  constexpr std::array kPatents{12, 50, 500, 1500, 3500, 8000, 16000, 32000, 64000, 128000};
  // Above level 3, each level of the goods makes stars a quarter dearer: at level 5 the first star
  // takes 18 patents instead of 12.
  const double weight = 1 + 0.25 * std::max(goods.Lv - 3, 0);
  const wire::Study* study = StudyOf(turn, goods);
  return study ? LevelReached(study->Exp / weight, kPatents) : 0;
}

int ConstructionSeconds(const BuildingType& type, int level) {
  // With a Btime of 10, level 2 takes 20 minutes and level 3 takes 180, because the factor of 6
  // starts there.
  return (level < 3 ? 1 : 6) * kMinute * level * type.Btime;
}

int LongestOrder(const wire::Company& company) {
  // Level 4 allows two hours, levels 5 to 9 one day, and level 15 and above three days.
  return company.Lv < 5 ? 2 * kHour : std::min(company.Lv / 5, 3) * kDay;
}

}  // namespace game::server
