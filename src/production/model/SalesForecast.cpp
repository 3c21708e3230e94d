/*
 * Estimates what a shop would earn by selling chosen goods for some hours. The time is split
 * evenly into planned units for each goods, and the revenue is summed from those lines before
 * TryTakes cuts them down to what the stock lacks. The stacks taken bring their own cost and a
 * quality bonus, the rest is priced through Trade, and both together give the stock share and the
 * profit.
 */
#include "production/model/SalesForecast.h"

#include "account/model/Company.h"
#include "base/Checked.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "production/model/Goods.h"
#include "production/model/GoodsSellCfg.h"
#include "shell/GT.h"
#include "trade/model/Trade.h"

namespace game {
namespace {

constexpr float kShortestSaleSeconds = 0.0001f;
constexpr double kEnoughStock = 0.99;

std::vector<NeedGoodsItem> PlannedSales(const Ref<Building>& shop, const std::vector<int>& gids,
                                        int seconds) {
  // Each goods gets the same time: 7200 seconds for 3 goods leave 2400 each, and at 7 seconds a
  // unit that plans 343 sales.
  const auto secondsEach = static_cast<float>(Divide(seconds, std::ssize(gids)));
  std::vector<NeedGoodsItem> sales;
  for (const int gid : gids) {
    const float unitSeconds = GoodsSellCfg::Get(gid)->Sell1NeedTime(shop);
    // Goods with a zero or tiny sale time are left out, as the division would blow up the planned
    // number.
    if (unitSeconds >= kShortestSaleSeconds) sales.emplace_back(gid, RoundEven(secondsEach / unitSeconds));
  }
  return sales;
}

double QualityBonus(const Goods& stack, float typeWages) {
  const double bonus = GoodsSellCfg::Get(stack.Gid)->PriceSellAddByQuality(stack.Quality, typeWages) *
                       static_cast<double>(stack.Num);
  // The brand adds its share of the bonus on top, so a level equal to kBrandLevelsToDouble pays
  // the bonus twice.
  return bonus + bonus * GoodsSellCfg::BrandLevel() / GoodsSellCfg::kBrandLevelsToDouble;
}

}  // namespace

SalesForecast SalesForecast::Of(const Ref<Building>& shop, const Plan& plan) {
  SalesForecast forecast;
  if (plan.gids.empty()) return forecast;

  const int seconds = plan.hours * kSecondsPerHour;
  const float typeWages = shop->Config()->Wages;
  const double wages = shop->GetWagesByTime(seconds);
  forecast.baseWages = shop->WagesJust() * static_cast<float>(plan.hours);
  forecast.managementFee = Company::Self()->MgrPer() * forecast.baseWages;
  forecast.salesBonus = GoodsSellCfg::_销量加成(shop);

  auto sales = PlannedSales(shop, plan.gids, seconds);
  // This must come before TryTakes, which changes the lines: the revenue counts the whole plan, in
  // stock or not.
  for (const auto& line : sales) forecast.revenue += GoodsSellCfg::Get(line.Gid)->PriceSell * line.Num;

  std::vector<Goods> taken;
  // Without stock the lines stay whole, so everything is priced through Trade and the stock share
  // is 0.
  if (plan.fromStock) Goods::TryTakes(sales, taken, plan.qualityFirst);
  double covered = 0;
  for (const auto& stack : taken) {
    forecast.goodsCost += stack.Cost;
    forecast.qualityBonus += QualityBonus(stack, typeWages);
    covered += static_cast<double>(stack.Num);
  }

  // The lines now hold what the stock lacks.
  double wanted = covered;
  for (const auto& line : sales) {
    forecast.goodsCost += line.Trade()->Price * line.Num;
    wanted += line.Num;
  }
  if (wanted > 0) {
    forecast.stockShare = covered / wanted;
    // 98 units covered out of 100 give 0.98, which counts as short.
    forecast.isShortOfStock = forecast.stockShare < kEnoughStock;
  }
  // Only the wages for the time are deducted here; baseWages and managementFee are reported beside
  // the profit and do not enter it.
  forecast.profit = forecast.qualityBonus + (forecast.revenue - forecast.goodsCost - wages);
  return forecast;
}

}  // namespace game
