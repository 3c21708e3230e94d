#pragma once

#include "localserver/rules/Turn.h"

// The figures that the client shows as estimates. They follow its single-precision steps, so that what a
// screen promises is what happens.
namespace game::server {

/// A building's wages for an hour, management fee included.
float HourlyWages(const Turn& turn, const wire::Building& building);

/// The same, less what the company's experience with `goods` saves.
float ProductionWages(const Turn& turn, const wire::Building& building, const GoodsType& goods);

float HourlyOutput(const Turn& turn, const wire::Building& building, const GoodsType& goods);

/// What a shop would sell in an hour if it offered nothing else.
float HourlySales(const Turn& turn, const wire::Building& shop, const GoodsType& goods);

double RetailPrice(const Turn& turn, const wire::Building& shop, const GoodsType& goods, int quality);

float HourlyRent(const Turn& turn, const wire::Building& apartments);

/// The share of a full yield that a mine has left of `goods`.
float Abundance(const Turn& turn, const wire::Building& mine, const GoodsType& goods);

int ResearchStars(const Turn& turn, const GoodsType& goods);

int ConstructionSeconds(const BuildingType& type, int level);

/// The longest order that a company of its level may give.
int LongestOrder(const wire::Company& company);

}  // namespace game::server
