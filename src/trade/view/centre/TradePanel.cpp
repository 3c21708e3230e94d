#include "trade/view/centre/TradePanel.h"

#include "production/model/GoodsConfig.h"

namespace game {

TradePanel& TradePanel::InitShow(int gid) {
  Gid = gid;
  title.Set(GoodsConfig::GetName(gid) + " - 交易中心");
  return *this;
}

void TradePanel::InitShowMarket(int gid, std::int64_t num, int quality) {
  InitShow(gid).Page(0);
  // The page's showing has already turned down goods that are not traded.
  if (GoodsConfig::Get(gid)->IsMarket != 0) mkMB.InitShow(gid, num, quality);
}

}  // namespace game
