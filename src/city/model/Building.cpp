/*
 * Looks up buildings in the cached table and derives their level, value, name and picture, taking
 * what depends on the type from BuildConfig and the per-building text from BuildExtend.
 */
#include "city/model/Building.h"

#include <array>
#include <string_view>

#include "account/model/Company.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "city/model/BuildConfig.h"
#include "city/model/BuildExtend.h"
#include "shell/GT.h"

namespace game {
namespace {

struct LevelPicture {
  int bid;
  int fromLv;
  std::string_view name;
};

/// The types whose picture changes with the level, each from its lowest picture to its highest.
constexpr auto kLevelPictures = std::to_array<LevelPicture>({
    {2, 0, "refinery-lvl1"},
    {2, 5, "refinery-lvl2"},
    {2, 10, "refinery-lvl3"},
    {39, 0, "plantation-lvl1"},
    {39, 10, "plantation-lvl3"},
    {40, 0, "farm-lvl1"},
    {40, 10, "farm-lvl2"},
    {43, 0, "powerplant-lvl1"},
    {43, 3, "powerplant-lvl2"},
    {43, 6, "powerplant-lvl3"},
    {43, 9, "powerplant-lvl4"},
    {43, 12, "powerplant-lvl5"},
    {43, 15, "powerplant-lvl6"},
    {44, 0, "reservoir-lvl1"},
    {44, 10, "reservoir-lvl2"},
});

}  // namespace

std::vector<Ref<Building>> Building::ListByCid(int cid) {
  return Where([cid](const Building& b) { return b.Cid == cid; });
}

Ref<Building> Building::GetBuildingByX(int x) {
  return Find([x](const Building& b) { return b.X == x; });
}

Ref<Building> Building::GetByMod(int cid, BuildMod mod) {
  return Find([cid, mod](const Building& b) { return b.Cid == cid && b.Config()->BMod() == mod; });
}

int Building::GetLvByMod(int cid, BuildMod mod) {
  const Ref<Building> centre = GetByMod(cid, mod);
  // A centre counts for nothing when it is absent, its paid time has passed or it is under
  // construction.
  if (!centre || centre->Overtime < GT::Seconds() || centre->BAct() == game::BAct::Build) return 0;
  // The cap is written into the shared record, so later readers of Lv see the lowered level too.
  if (centre->Lv > kMaxCentreLv) centre->Lv = kMaxCentreLv;
  return centre->Lv;
}

Ref<Building> Building::NewBuild(int bid) { return New({.Cid = Company::Cid, .Bid = bid, .Lv = 1}); }

// Sums price times level over the own company's buildings: a type priced 1000 at level 3 adds
// 3000.
float Building::Cv() {
  float value = 0;
  for (const Ref<Building>& b : ListByCid(Company::Cid))
    value += b->Config()->Money * static_cast<float>(b->Lv);
  return value;
}

Ref<BuildConfig> Building::Config() const { return BuildConfig::Get(Bid); }

Ref<BuildExtend> Building::Extend() const { return BuildExtend::Get(Id); }

std::vector<int> Building::GoodsOnOffer() const {
  std::vector<int> gids;
  for (const std::string& piece : Split(BuildExtend::GetOrNew(Id)->Info, ",")) {
    const auto gid = TryParseInt(piece);
    // Reading ends at the first piece that is not a number, so "12,15,a,9" gives 12 and 15.
    if (!gid) break;
    gids.push_back(*gid);
  }
  return gids;
}

std::string Building::Name() const {
  const Ref<BuildConfig> type = Config();
  // With neither an own name nor a cached type, the result is empty.
  return Bname.empty() && type ? type->Name : Bname;
}

std::string Building::NameLv() const { return Format("{0} Lv.{1}", Name(), Lv); }

bool Building::NeedMgr() const {
  const BuildMod kind = Config()->BMod();
  // Compares by enum value, so it holds for kinds 0 to 4; a new kind numbered in that range would
  // be included.
  return kind >= BuildMod::生产 && kind <= BuildMod::销售大楼;
}

Sprite Building::Sprite() const {
  std::string_view name;
  for (const LevelPicture& picture : kLevelPictures) {
    // The last matching row wins, which is why a type's rows must rise by level. For type 43 at
    // level 7 the rows from 0, 3 and 6 match in turn and "powerplant-lvl3" stays. The empty check
    // lets the first row apply even below its level.
    if (picture.bid == Bid && (name.empty() || Lv >= picture.fromLv)) name = picture.name;
  }
  return name.empty() ? Config()->Sprite() : BuildConfig::LoadSprite(name);
}

}  // namespace game
