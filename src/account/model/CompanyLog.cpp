/*
 * Answers the ledger's queries from the cached entries and sends the requests that load more. Each
 * list is filtered out of the table and, save for ListByCid, sorted newest first by Time(), which
 * brings entries stamped in Unix time and in game seconds onto one scale.
 */
#include "account/model/CompanyLog.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

#include "base/Checked.h"
#include "base/Format.h"
#include "city/model/BuildConfig.h"
#include "city/model/Building.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

/// Where the server puts the game's epoch in Unix time. It is 42 seconds short of midnight at UTC+8.
constexpr int kUnixEpochOffset = 1'704'038'358;

using Entries = std::vector<Ref<CompanyLog>>;

// Sorts by Time() and not by the raw Ltime, whose Unix stamps would put their entries ahead of
// every entry stamped in game seconds.
Entries NewestFirst(Entries entries) {
  SortByDescending(entries, &CompanyLog::Time);
  return entries;
}

// Works in two passes: it gathers the ids of the buildings whose type is one of `kinds`, then
// keeps the entries whose Bid is among them. A building without a config is passed over, so its
// entries do not appear.
Entries OfBuildings(std::initializer_list<BuildMod> kinds) {
  std::unordered_set<int> ids;
  for (const Ref<Building>& building : Building::GetAll()) {
    const Ref<BuildConfig> type = building->Config();
    if (type && std::ranges::count(kinds, static_cast<BuildMod>(type->Mod)) > 0) ids.insert(building->Id);
  }
  return CompanyLog::Where([&ids](const CompanyLog& log) { return ids.contains(log.Bid); });
}

}  // namespace

Entries CompanyLog::ListByLType(LType lType) {
  switch (lType) {
    case LType::None:
      return NewestFirst(GetAll());
    case LType::生产:
      return NewestFirst(OfBuildings({BuildMod::生产, BuildMod::科研, BuildMod::矿物}));
    case LType::零售:
      return NewestFirst(OfBuildings({BuildMod::零售}));
    case LType::市场:
      return NewestFirst(
          Where([](const CompanyLog& log) { return log.Kind() == LType::市场 && log.Bid == 0; }));
    default:
      return NewestFirst(Where([lType](const CompanyLog& log) { return log.Kind() == lType; }));
  }
}

Entries CompanyLog::ListByCid(int Cid) {
  return Where([Cid](const CompanyLog& log) { return log.Cid == Cid; });
}

Entries CompanyLog::ListByBid(int bid) {
  return NewestFirst(Where([bid](const CompanyLog& log) { return log.Bid == bid; }));
}

void CompanyLog::SendLoadAll(int lastid, const ReplyHandler& act) {
  GM::SendMsg(Cmd::CompanyLogLoadAll, lastid, act);
}

void CompanyLog::SendLoadByBid(int bid, const Action<>& act) {
  GM::SendMsg2(Cmd::CompanyLogLoad, {.Nums = {bid}}, act);
}

Sprite CompanyLog::KindSprite() const { return GT::LoadSprite(Format("Images/lumo/ledger/kind{0}", Ltype)); }

// An Ltime of 1'704'038'458 gives 100, and an Ltime of 100 stays 100.
int CompanyLog::Time() const { return Ltime > kUnixEpochOffset ? Ltime - kUnixEpochOffset : Ltime; }

}  // namespace game
