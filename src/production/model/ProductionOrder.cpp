/*
 * Plans a production order: the missing inputs, the duration, the labour cost and the largest
 * possible amount. Inputs come from the goods' recipe and are compared with the free stock of
 * sufficient quality. Duration follows from the building's hourly output, and labour cost from the
 * duration.
 */
#include "production/model/ProductionOrder.h"

#include "account/model/Company.h"
#include "base/Checked.h"
#include "city/model/Building.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "shell/GT.h"

namespace game {

std::vector<ProductionOrder::Material> ProductionOrder::Materials(int units) const {
  std::vector<Material> materials;
  for (const auto& need : goods->GetFormula(static_cast<float>(units))) {
    const auto have = Goods::GetInventoryQuantity(need.Gid, InputQuality(quality));
    const bool isProvided = need.Num <= static_cast<float>(have) || (isAutoBuy && need.GCfg()->IsMarket != 0);
    // Whole units are missing, so the need is rounded up first: 7.5 needed and 3 in stock leave 5.
    materials.push_back({need, isProvided ? 0 : CheckedSubtract(ToLong(std::ceil(need.Num)), have)});
  }
  return materials;
}

int ProductionOrder::Seconds(int units) const {
  // Rounded up to a full second, which LabourCost then charges. A duration too long for an int is
  // capped.
  return SaturateToInt(std::ceil(static_cast<float>(units) / goods->_实际产能(building) * kSecondsPerHour));
}

float ProductionOrder::LabourCost(int units) const {
  return std::ceil(building->Wages() * static_cast<float>(Seconds(units)) / kSecondsPerHour);
}

std::int64_t ProductionOrder::MostUnits() const {
  const auto company = Company::Self();
  // Integer division drops a started hour, so 5400 seconds count as one.
  const int hours = company->MaxSeconds() / kSecondsPerHour;
  const float inTime = std::floor(goods->_实际产能(building) * static_cast<float>(hours));
  const double batchSize = goods->MakeUnit;
  const auto batch = goods->GetFormula(static_cast<float>(goods->MakeUnit));

  if (isAutoBuy) {
    const auto cash = static_cast<float>(company->Money);
    float batchPrice = 0;
    for (const auto& need : batch) batchPrice += need.MoneyBuyInTrade();
    return ToLong(batchPrice * inTime > cash ? batchSize * std::floor(cash / batchPrice) : inTime);
  }
  double most = inTime;
  for (const auto& need : batch) {
    const auto have = static_cast<float>(Goods::GetInventoryQuantity(need.Gid, InputQuality(quality)));
    // The scarcest input decides, in whole batches. If a batch of 10 needs 4 and 11 are there, two
    // batches or 20 units are possible. An input with an amount of 0 sets no limit and must not
    // become a divisor.
    if (need.Num > 0) most = std::min(most, batchSize * std::floor(have / need.Num));
  }
  return ToLong(most);
}

}  // namespace game
