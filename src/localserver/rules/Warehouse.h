#pragma once

#include <vector>

#include "localserver/rules/Books.h"

namespace game::server {

/// Units of one goods and quality, and what they cost in all.
struct Lot {
  int gid = 0;
  int quality = 0;
  std::int64_t units = 0;
  double cost = 0;
};

enum class Pick { CheapestFirst, BestFirst };

void Stock(const Turn& turn, const Lot& lot);

/// Takes units out of a stack, which is removed when that empties it.
Lot TakeFrom(const Turn& turn, wire::Goods& stack, std::int64_t units);

/// Takes as much of `need` as the unlocked stacks of its quality or better hold.
std::vector<Lot> Take(const Turn& turn, const Lot& need, Pick pick);

std::int64_t UnitsIn(const std::vector<Lot>& lots);
double CostOf(const std::vector<Lot>& lots);

/// The whole units that `times` a recipe takes, at the price of automatic buying.
std::vector<Lot> Needs(const std::vector<Ingredient>& recipe, std::int64_t times, int quality);

/// A lot as automatic buying supplies it: without limit, and at the reference price when it has no star.
Lot Supplied(int gid, int quality, std::int64_t units);

/// What the unlocked stacks lack of `needs`, at the price of automatic buying. Refuses when something is
/// lacking and may not be bought.
std::vector<Lot> Shortfall(const Turn& turn, const std::vector<Lot>& needs, bool mayBuy);

std::int64_t PriceOf(const std::vector<Lot>& lots);

/// Buys the `shortfall` under `entry` and uses up all the `needs`. Gives what they had cost.
double Consume(const Turn& turn, const std::vector<Lot>& needs, const std::vector<Lot>& shortfall,
               Entry entry);

/// The `Details` of an exchange or construction entry.
std::string DescribeLots(const std::vector<Lot>& lots);

}  // namespace game::server
