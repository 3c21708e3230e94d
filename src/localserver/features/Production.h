#pragma once

#include "localserver/features/Call.h"

namespace game::server {

/// Uses up the inputs, pays the wages and starts the order, buying what is lacking when the building's
/// AutoBuy is set. When it refuses, it has changed nothing.
void StartProduction(const Turn& turn, wire::Building& building, const wire::MakeGoods& order);

std::string CollectProduction(const Turn& turn, wire::Building& building);

/// Gives back the inputs of the units not made, a star below the order's quality, and half of their wages.
void CancelProduction(const Turn& turn, wire::Building& building);

void OnBuildMakeGoods(Call& call);

}  // namespace game::server
