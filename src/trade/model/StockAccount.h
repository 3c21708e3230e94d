#pragma once

#include <algorithm>

#include "core/Table.h"

namespace game {

/// A company's account at the stock exchange; its id is the company's.
struct StockAccount : Table<StockAccount, wire::StockAccount> {
  /// How much a company of that level may transfer in. Above level 15, the k-th further level adds k steps.
  static double GetQuota(int level) {
    constexpr double kBaseQuota = 5'000'000;
    constexpr double kStep = 500'000;
    constexpr int kLastBaseLevel = 15;
    const double above = std::max(level, kLastBaseLevel) - kLastBaseLevel;
    return kBaseQuota + kStep * above * (above + 1) / 2;
  }
};

}  // namespace game
