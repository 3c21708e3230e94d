#pragma once

#include "core/Table.h"

namespace game {

/// A company's account at the stock exchange; Id is the company's.
struct StockAccount : Table<StockAccount, wire::StockAccount> {};

}  // namespace game
