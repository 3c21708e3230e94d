#pragma once

#include <string>
#include <vector>

#include "core/Table.h"
#include "engine/Sprite.h"

namespace game {

/// The kinds of money movement.
enum class LType {
  None,
  生产,
  零售,
  市场,
  建筑,
  利息,
  合同,
  其他,
  税费,
  银行,
  高管,
  贸易,
  销货,
  激活码,
  工资
};

/// One entry of a company's money log.
struct CompanyLog : Table<CompanyLog, wire::CompanyLog> {
  /// A tab of the ledger, newest first. None lists everything; 生产 and 零售 list all that happened in the
  /// buildings of that sort, and 市场 only the trades that belong to no building.
  static std::vector<Ref<CompanyLog>> ListByLType(LType lType);

  /// In the cache's order.
  static std::vector<Ref<CompanyLog>> ListByCid(int Cid);

  /// Newest first.
  static std::vector<Ref<CompanyLog>> ListByBid(int bid);

  using Table::SendLoadAll;
  static void SendLoadAll(int lastid, const ReplyHandler& act);
  static void SendLoadByBid(int bid, const Action<>& act);

  LType Kind() const { return static_cast<LType>(Ltype); }

  /// An amount of 0 counts as an expense.
  bool IsIncome() const { return Money > 0; }

  /// The picture of its kind.
  Sprite KindSprite() const;

  /// When it happened, in game seconds. Read this, not `Ltime`: some entries count from 1970.
  int Time() const;

  /// All that is known of the entry, as markup. Details that cannot be read are left out.
  std::string DetailText() const;
};

/// Adds up entries. `expense` is 0 or negative.
struct CashFlow {
  void Add(const CompanyLog& log) { (log.IsIncome() ? income : expense) += static_cast<double>(log.Money); }

  double income = 0;
  double expense = 0;
};

}  // namespace game
