#pragma once

#include <QByteArray>
#include <QList>

#include <map>

#include "localserver/state/Table.h"

namespace game::server {

/// An account and all that its company owns. Players never touch each other's records, so each numbers its
/// own.
struct Player {
  wire::User user;        ///< `Password` and `Token` hold hashes.
  wire::Company company;  ///< Has the user's Id, or 0 until it is founded.

  Table<wire::Building> buildings;
  Table<wire::BuildExtend> extensions;
  Table<wire::BuildLand> leases;
  Table<wire::Goods> stacks;
  Table<wire::Study> research;
  Table<wire::Employees> staff;
  Table<wire::Market> orders;
  Table<wire::Contract> contracts;
  Table<wire::BankBusiness> bankAccounts;
  Table<wire::Financial> days;
  Table<wire::CompanyLog> ledger;
  Table<wire::Cdkey> redeemed;

  QList<int> blacklist;
  int lastReset = 0;
  int lastId = 0;

  /// Units bought from or sold to each of the exchange's own orders in the hour `bookHour`. Not saved: a
  /// restart refills the book.
  std::map<int, std::int64_t> bookUse;
  int bookHour = 0;

  int NewId() { return ++lastId; }
  bool HasCompany() const { return company.Id != 0; }

  /// Calls `visit` with a pointer to each table member.
  template <class Visitor>
  static void ForEachTable(Visitor visit) {
    [&visit](auto... tables) { (visit(tables), ...); }(
        &Player::buildings, &Player::extensions, &Player::leases, &Player::stacks, &Player::research,
        &Player::staff, &Player::orders, &Player::contracts, &Player::bankAccounts, &Player::days,
        &Player::ledger, &Player::redeemed);
  }

  bool operator==(const Player&) const = default;
};

/// Puts into `reply` what a client that holds `known` needs to hold `player`.
void WriteChanges(const Player& known, const Player& player, wire::Msg& reply);

QByteArray Serialise(const Player& player);

/// Throws a Failure for bytes that Serialise did not make.
Player Deserialise(const QByteArray& bytes);

}  // namespace game::server
