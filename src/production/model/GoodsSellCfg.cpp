/*
 * Calculates what shops charge for goods and how fast they sell them. The retail price is the base
 * price plus a premium, which multiplies the profit on a plain unit by a share that grows with
 * quality, and then by the brand factor. The plain profit is stored in the record on first use, so
 * the pricing methods that need it are not const. Selling speed multiplies the hourly amount by
 * the shop's level and its summed bonuses.
 */
#include "production/model/GoodsSellCfg.h"

#include "account/model/Company.h"
#include "city/model/Building.h"
#include "production/model/Employees.h"
#include "production/model/GoodsConfig.h"
#include "shell/AllCfg.h"
#include "shell/GT.h"

namespace game {
namespace {

/// Stars below the goods' own level earn a flat share each, and more the dearer the goods is to make.
constexpr double kSharePerFlatStar = 0.14;
constexpr double kCostWeightDivisor = 15;

/// Further stars earn less and less: 1/6, 1/21, 1/36 and so on, and 1/141 each from the tenth.
constexpr int kLastBand = 9;
constexpr double kFirstDivisor = 6;
constexpr double kDivisorStep = 15;

}  // namespace

float GoodsSellCfg::_销量加成(const Ref<Building>& b) {
  float bonus = Company::Get(b->Cid)->SellPer() + b->ScoreAddPer();
  if (const auto manager = Employees::GetByBid(b->Id)) bonus += manager->AttrSellPer();
  return bonus;
}

int GoodsSellCfg::BrandLevel() { return Building::GetLvByMod(Company::Cid, BuildMod::品牌中心); }

float GoodsSellCfg::PriceSellMin() const { return PriceSell * AllCfg::PriceSellMinPer; }

float GoodsSellCfg::PriceSellMax() const { return PriceSell / AllCfg::PriceSellMinPer; }

std::string GoodsSellCfg::NeedIndexStr() const { return GT::FNum(MoneyBase, 2); }

float GoodsSellCfg::PriceSellByWages(float wages) {
  // Zero marks a profit that is not calculated yet.
  if (理论单件利润 == 0) 理论单件利润 = PriceSell - GoodsConfig::Get(Id)->PriceBase - wages / SellNumBase;
  return 理论单件利润;
}

double GoodsSellCfg::ProfitPerByQuality(double quality) const {
  const auto goods = GoodsConfig::Get(Id);
  // Goods of level 3 have two flat stars, and a quality of 5 leaves three for the bands below. The
  // bounds keep the count from 0 up to the quality.
  const double flatStars = std::min(std::max(goods->Lv - 1.0, 0.0), quality);
  double share = kSharePerFlatStar * flatStars;

  double rest = quality - flatStars;
  // Goes from the top band down, each taking only the part above its lower edge. Three remaining
  // stars add 1/36, 1/21 and 1/6, about 0.242. Part of a star counts in proportion.
  for (int band = kLastBand; band >= 0; --band) {
    if (rest <= band) continue;
    share += (rest - band) / (kFirstDivisor + kDivisorStep * band);
    rest = band;
  }

  const float costShare = goods->Cost / PriceSell;
  // With two flat stars and a cost of half the price, the share grows by 2 * 0.5 / 15, about 6.7
  // percent.
  return share + share * (flatStars * costShare / kCostWeightDivisor);
}

double GoodsSellCfg::PriceSellAddByQuality(double quality, float wages) {
  return ProfitPerByQuality(quality) * PriceSellByWages(wages);
}

float GoodsSellCfg::RetailPrice(double quality, float wages) {
  const float brandFactor = 1 + static_cast<float>(BrandLevel()) / kBrandLevelsToDouble;
  return PriceSell + brandFactor * static_cast<float>(PriceSellAddByQuality(quality, wages));
}

float GoodsSellCfg::_实际销量(const Ref<Building>& b) const {
  if (b->Lv == 0) b->Lv = 1;
  return (_销量加成(b) + 1) * SellNum * static_cast<float>(b->Lv);
}

float GoodsSellCfg::Sell1NeedTime(const Ref<Building>& b) const { return kSecondsPerHour / _实际销量(b); }

}  // namespace game
