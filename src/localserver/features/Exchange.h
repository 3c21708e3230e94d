#pragma once

#include "localserver/features/Call.h"
#include "localserver/rules/Warehouse.h"

// Each company trades with the exchange itself, whose orders stand around a fixed reference price and refill
// on the hour.
namespace game::server {

wire::Trade TradeOf(const Turn& turn, const GoodsType& goods);

/// Fills the company's standing orders that have waited an hour at the reference price or better.
void FillRestingOrders(const Turn& turn);

/// Sells a building's output without the book.
void SellAtReferencePrice(const Turn& turn, const Lot& lot, int buildingId);

void OnMarketLoad(Call& call);
void OnBuyMarket(Call& call);
void OnSellMarket(Call& call);
void OnRevokeMarket(Call& call);
void OnMarketModify(Call& call);

}  // namespace game::server
