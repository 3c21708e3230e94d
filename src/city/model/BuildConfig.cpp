/*
 * Finds building types and derives from a record and a level what a building costs in time, staff,
 * wages and materials. Goods and materials are kept as text in the record and parsed when asked
 * for. Integer products go through CheckedMultiply, and the time and material sums first pass the
 * level through BuiltLv.
 */
#include "city/model/BuildConfig.h"

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "city/model/Building.h"
#include "production/model/GoodsConfig.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr int kWorkersPerLv = 100;
constexpr int kManagersPerLv = 10;

// Construction takes this many seconds for each level and each unit of the type's Btime.
constexpr int kFirstSlowLv = 3;
constexpr int kQuickLvSeconds = 60;
constexpr int kSlowLvSeconds = 360;

int BuiltLv(int lv) { return lv == 0 ? 1 : lv; }

// Empty items are skipped, so "12,,15," gives 12 and 15, and an empty text gives no ids.
std::vector<int> ParseIds(std::string_view list) {
  std::vector<int> ids;
  for (const std::string& item : Split(list, ",")) {
    if (!item.empty()) ids.push_back(ParseInt(item));
  }
  return ids;
}

}  // namespace

Ref<BuildConfig> BuildConfig::Get(const Ref<Building>& b) { return Get(b->Bid); }

std::vector<Ref<BuildConfig>> BuildConfig::Configs() {
  std::vector<Ref<BuildConfig>> types = GetAll();
  SortBy(types, [](const Ref<BuildConfig>& type) { return type->Money; });
  return types;
}

Ref<BuildConfig> BuildConfig::GetByName(std::string_view name) {
  return Find([name](const BuildConfig& type) { return type.Name == name; });
}

Ref<BuildConfig> BuildConfig::GetSellBuild(const Ref<GoodsConfig>& cfg) {
  // Only a text that is exactly the restaurant's name gives null. Otherwise the name is cut out
  // together with the comma before it, and what is left must be one type's full name to be found.
  return cfg->Sellid == "餐馆" ? nullptr : GetByName(ReplaceAll(cfg->Sellid, ",餐馆", ""));
}

std::array<int, 4> BuildConfig::GetWorkerNums(int lv) {
  return {CheckedMultiply(lv, kWorkersPerLv), CheckedMultiply(lv, kManagersPerLv), kWorkersPerLv,
          kManagersPerLv};
}

std::string BuildConfig::GetInfos(const Ref<Building>& b) {
  const Ref<Company> own = Company::Self();
  // Both levels are cast first, since whole-number division would give 0 for a share below one. A
  // building with 5 of the company's 50 levels is shown a tenth of its managers.
  const float shareOfCompany = static_cast<float>(b->Lv) / static_cast<float>(own->BuildLvAll);
  return Format("<b>工资:</b> {0}/h \r\n<b>工人:</b> {1} \r\n<b>管理人员:</b> {2}", GT::FMoney(b->Wages()),
                GT::FNum(CheckedMultiply(b->Lv, kWorkersPerLv)),
                GT::FNum(shareOfCompany * static_cast<float>(own->WorkerMgrNum())));
}

Sprite BuildConfig::LoadSprite(std::string_view name) {
  return GT::LoadSprite("Images/lumo/building/" + std::string(name));
}

const world::Prefab* BuildConfig::GameObj() const {
  return ImgObj.empty() ? nullptr : GT::LoadGameObj("Prefab/City/Builds/" + ImgObj);
}

int BuildConfig::GetSeconds(int lv) const {
  // The rate applies to the whole level, not to the part above the limit: with a Btime of 1, level
  // 2 takes 120 seconds and level 3 takes 1080.
  const int secondsPerLv = BuiltLv(lv) < kFirstSlowLv ? kQuickLvSeconds : kSlowLvSeconds;
  return CheckedMultiply(CheckedMultiply(secondsPerLv, BuiltLv(lv)), Btime);
}

float BuildConfig::WagesSales(int cid) const {
  const Ref<Company> company = Company::Get(cid);
  // With MgrPer 0.1 and SellPer 0.2 the order costs Wages * 1.1 * 47 * 0.8.
  return Wages * (company->MgrPer() + 1) * kSalesOrderHours * (1 - company->SellPer());
}

std::vector<Ref<GoodsConfig>> BuildConfig::GetGoodsList() const {
  std::vector<Ref<GoodsConfig>> goods;
  for (const int gid : ParseIds(Goods)) goods.push_back(GoodsConfig::Get(gid));
  return goods;
}

bool BuildConfig::CheckGoodsIn(int gid) const {
  // An empty set means not yet read, so a type without goods is parsed again at each call.
  if (gids.empty()) {
    const std::vector<int> ids = ParseIds(Goods);
    gids.insert(ids.begin(), ids.end());
  }
  return gids.contains(gid);
}

BuildConfig::Materials BuildConfig::GetRes(int lv) const {
  Materials materials;
  if (Infos.empty()) return materials;
  for (const std::string& entry : Split(Infos, ",")) {
    const std::vector<std::string> parts = Split(entry, "x");
    if (parts.size() < 2) throw Failure("not a building material: " + entry);
    // An entry "3x20" at level 4 adds id 3 with count 80; both lists grow together to keep their
    // indexes paired.
    materials.ids.push_back(ParseInt(parts[0]));
    materials.counts.push_back(CheckedMultiply(BuiltLv(lv), ParseInt(parts[1])));
  }
  return materials;
}

}  // namespace game
