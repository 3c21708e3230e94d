// What the game does without a tap: dispatching, collecting finished work, and the storage centre's trade.

#include "account/model/Company.h"
#include "base/Checked.h"
#include "base/Format.h"
#include "base/Log.h"
#include "city/model/BuildExtend.h"
#include "city/model/Building.h"
#include "city/model/LandCfg.h"
#include "core/GameClient.h"
#include "platform/Platform.h"
#include "production/model/Goods.h"
#include "production/model/GoodsConfig.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/widgets/AddNumUnit.h"
#include "trade/model/Market.h"

namespace game {
namespace {

constexpr float kSecondsBetweenChecks = 0.25F;
constexpr int kSecondsBetweenTradePasses = 1800;

// A long act is collected on the way, unless it is about to end anyway.
constexpr std::int64_t kRefreshAfterSeconds = 3700;
constexpr std::int64_t kNoRefreshInLastSeconds = 700;

/// Whether a trade pass is due; if so, it is put down for its next time.
bool TakeTurn(int& nextTime, int now) {
  if (nextTime >= now) return false;
  nextTime = CheckedAdd(now, kSecondsBetweenTradePasses);
  return true;
}

bool IsCollectedAutomatically(const Building& b) {
  using enum BAct;
  const BAct act = b.BAct();
  return b.Cid == Company::Cid &&
         (act == Build || act == Make || act == SellNew || act == Apartment || act == Port);
}

bool NeedsRefresh(const Building& b, std::int64_t now) {
  if (b.BAct() == BAct::Build || b.BAct() == BAct::Port) return false;
  const std::int64_t uncollected = now - b.Checktime;
  return uncollected > kRefreshAfterSeconds && b.Speed + 1 < static_cast<float>(uncollected) &&
         now < b.Overtime - kNoRefreshInLastSeconds;
}

/// Collects from one building at most, an ended act before a running one, and tells whether it did.
bool CollectOne(int now) {
  const std::vector<Ref<Building>> candidates = Building::Where(IsCollectedAutomatically);
  const auto collect = [](Building& b) { return LandCfg::CheckIsOpen(b.X, Company::Self()) && b.SendAct(); };
  for (const Ref<Building>& b : candidates) {
    if (b->Overtime < now && collect(*b)) return true;
  }
  for (const Ref<Building>& b : candidates) {
    if (NeedsRefresh(*b, now) && collect(*b)) return true;
  }
  return false;
}

bool BuyShortfall(const NeedGoodsItem& line) {
  if (!line.IsBuy) return false;
  const float need = line.Num - static_cast<float>(Goods::GetInventoryQuantity(line.Gid, line.Quality));
  if (need <= 0) return false;
  Log::Info(Format("[{0}]自动买入:{1}", line.GCfg()->Name, need));
  Market::SendBuy({.Gid = line.Gid, .Num = ToInt(need), .Quality = line.Quality, .Price = line.Price},
                  /*makeOrder=*/false);
  return true;
}

/// A buy line's quantity is a target too, so what is held above it is sold as well.
bool SellExcess(const NeedGoodsItem& line) {
  const Ref<Goods> stack = Goods::GetByGidQuality(line.Gid, line.Quality);
  const float excess = stack ? static_cast<float>(stack->Num) - line.Num : 0;
  if (excess <= 0) return false;
  Log::Info(Format("{0}尝试自动卖出:{1}", line.Gid, excess));
  stack->SendSellMarket(line.Price, ToInt(excess));
  return true;
}

/// One pass over the supply lines of a working storage centre. True when it sent a request.
bool CheckBuildBuy(bool isBuy) {
  const Ref<Building> centre = Building::GetByMod(Company::Cid, BuildMod::仓储中心);
  if (!centre || GT::Seconds() >= centre->Overtime || !centre->Extend()) return false;
  bool sent = false;
  for (const NeedGoodsItem& line : centre->Extend()->GetNeeds())
    sent |= isBuy ? BuyShortfall(line) : SellExcess(line);
  return sent;
}

std::string AutoBuyKey(int bid, int gid) { return Format("IsAutoBuy{0}_{1}", bid, gid); }

}  // namespace

void GM::Pump(float frameSeconds) {
  Guarded([] {
    if (Client) Client->UpdatePing();
  });
  Guarded([&] { CheckBuildActs(frameSeconds); });
  Guarded(&AddNumUnit::Ping);
  if (Company::Cid <= 0) return;
  if (const std::optional<Action<>> action = ActionList.TryPop()) Guarded(*action);
}

void GM::CheckBuildActs(float frameSeconds) {
  if (CheckBuildActTime < kSecondsBetweenChecks) {
    CheckBuildActTime += frameSeconds;
    return;
  }
  CheckBuildActTime = 0;

  const int now = GT::Seconds();
  if (TakeTurn(lasttime_buy, now) && CheckBuildBuy(/*isBuy=*/true)) return;
  if (CollectOne(now)) return;
  if (TakeTurn(lasttime_sell, now)) CheckBuildBuy(/*isBuy=*/false);
}

bool GM::IsAutoBuy(int bid, int gid) { return platform::Settings().GetInt(AutoBuyKey(bid, gid)) > 0; }

void GM::SetAutoBuy(int bid, int gid, bool isAutoBuy) {
  platform::Settings().Set(AutoBuyKey(bid, gid), isAutoBuy ? 1 : 0);
}

}  // namespace game
