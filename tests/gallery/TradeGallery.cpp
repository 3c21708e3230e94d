/*
 * Shows the trade windows over the established company's data. OpenCentre opens the page of one
 * kind of goods and settles before returning it, so an entry can tap its controls at once.
 */
#include "gallery/Gallery.h"
#include "support/Caches.h"
#include "trade/view/catalogue/MarketPanel.h"
#include "trade/view/centre/TradePanel.h"

namespace game::test {
namespace {

constexpr int kApple = 2;
constexpr int kUntradable = 91;

TradeMarketMB& OpenCentre(UiDriver& driver, int gid, std::int64_t num = 0) {
  auto& centre = UIPanel::Open<TradePanel>();
  centre.InitShowMarket(gid, num, 0);
  driver.Settle();
  return centre.mkMB;
}

GALLERY(ExchangeCatalogue, Established) { UIPanel::Open<MarketPanel>(); }

GALLERY(OrderBook, Established) { OpenCentre(driver, kApple, 8000); }

GALLERY(OrderBookWithOwnOrder, Established) {
  TradeMarketMB& page = OpenCentre(driver, kApple);
  driver.Tap(page.显示过滤);
  driver.Tap(page.placeOrder);
  driver.Type(page._input, "2400");
  driver.Tap(page._提交购买);
  driver.Settle();
  // Waits until both messages have gone, so they do not cover the page.
  driver.StepUntil([&driver] { return !driver.Shows("挂单成功") && !driver.Shows("按钮恢复可用"); });
}

GALLERY(OrderBookEmpty, Established) {
  OpenCentre(driver, kApple);
  // Delivered after the page has opened, so the page has to react to a market load without orders.
  Deliver(MsgWith(Cmd::MarketLoad));
}

GALLERY(UntradableGoods, Established) { OpenCentre(driver, kUntradable); }

}  // namespace
}  // namespace game::test
