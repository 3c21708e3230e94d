/*
 * Finds goods by name and works out how fast a building makes them. Names go through an index that
 * is built on first use and rebuilt when it no longer matches the table. Production speed
 * multiplies the yield, the building's level and a factor that sums the company's and the
 * manager's bonuses, and the time for one unit is derived from that speed. Exchange prices are
 * read from the trade row with the same id.
 */
#include "production/model/GoodsConfig.h"

#include "account/model/Company.h"
#include "base/Failure.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "production/model/Employees.h"
#include "production/model/Study.h"
#include "shell/AllCfg.h"
#include "shell/GT.h"
#include "trade/model/Trade.h"

namespace game {
namespace {

/// A mine's `Yield` is stated for this abundance.
constexpr float kStandardAbundance = 0.88f;

float SpeedFactor(const Building& building) {
  // Bonuses add up and do not multiply: 0.1 from the company and 0.2 from the manager give 1.3. A
  // missing company or manager adds nothing.
  float factor = 1;
  if (const auto company = Company::Get(building.Cid)) factor += company->MakePer();
  if (const auto manager = Employees::GetByBid(building.Id)) {
    factor += building.Config()->BMod() == BuildMod::科研 ? manager->AttrTechPer() : manager->AttrMakePer();
  }
  return factor;
}

}  // namespace

Sprite GoodsConfig::LoadSprite(int gid) { return GT::LoadSprite("Images/lumo/goods/" + Get(gid)->Img); }

Ref<GoodsConfig> GoodsConfig::GetByName(const std::string& name) {
  const auto indexed = [&name]() -> Ref<GoodsConfig> {
    const auto entry = Names.find(name);
    // An entry counts only while the table still holds that very row, so a replaced row is not
    // handed out.
    return entry != Names.end() && entry->second == Get(entry->second->Id) ? entry->second : nullptr;
  };
  if (auto row = indexed()) return row;

  // The index is not built yet, or the catalogue has been sent again since.
  Names.clear();
  for (const auto& row : GetAll()) Names[row->Name] = row;
  if (auto row = indexed()) return row;
  throw Failure("no goods is named " + name);
}

Ref<Study> GoodsConfig::Study() const { return Study::GetByGid(Id); }

float GoodsConfig::PriceSellTrade() const { return Trade::Get(Id)->PriceSell; }

float GoodsConfig::PriceBuyTrade() const { return Trade::Get(Id)->PriceBuy; }

float GoodsConfig::PriceUnit() const { return Trade::Get(Id)->PriceUnit; }

bool GoodsConfig::CheckPriceSellToHigh(float price) const {
  return PriceSell / price < AllCfg::PriceSellMinPer;
}

float GoodsConfig::_实际产能(const Ref<Building>& b) const {
  const float factor = SpeedFactor(*b);
  const bool isMine = b->Config()->BMod() == BuildMod::矿物;
  // A mine with a yield of 88 and an abundance of 0.5 makes 88 / 0.88 * 0.5 = 50 per level, so 150
  // at level 3 before bonuses.
  const float perLevel = isMine ? Yield / kStandardAbundance * b->FengDu(Id) : Yield;
  return factor * (perLevel * static_cast<float>(b->Lv));
}

float GoodsConfig::Make1NeedTime(const Ref<Building>& b) const { return kSecondsPerHour / _实际产能(b); }

}  // namespace game
