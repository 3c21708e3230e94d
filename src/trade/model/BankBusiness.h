#pragma once

#include "core/Table.h"

namespace game {

/// A company's account at a bank.
struct BankBusiness : Table<BankBusiness, wire::BankBusiness> {};

}  // namespace game
