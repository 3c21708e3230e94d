/*
 * Turns a player into bytes for the state file and back, and works out the records that bring a
 * client up to date. Saving, loading and sending all walk the tables through Player::ForEachTable,
 * so a table missing from that list would be left out of all three.
 */
#include "localserver/state/Player.h"

#include <QDataStream>
#include <QIODevice>

#include "base/Failure.h"

namespace game::server {
namespace {

// Shared by writer and reader, so that the encoding stays the same when Qt's default changes.
constexpr auto kStreamVersion = QDataStream::Qt_6_0;

/// The hashes stay here. The client asks only whether a token is bound.
wire::User WithoutSecrets(wire::User user) {
  user.Password.clear();
  if (!user.Token.empty()) user.Token = "bound";
  return user;
}

}  // namespace

void WriteChanges(const Player& known, const Player& player, wire::Msg& reply) {
  // Compares the unmasked records, so a changed hash sends the user again even if the masked copy
  // looks the same.
  if (player.user != known.user) wire::Put(reply, WithoutSecrets(player.user));
  if (player.company != known.company) wire::Put(reply, player.company);
  Player::ForEachTable([&](auto table) { (player.*table).WriteChanges(known.*table, reply); });
}

QByteArray Serialise(const Player& player) {
  wire::Msg records;
  wire::Put(records, player.user);
  wire::Put(records, player.company);
  Player::ForEachTable([&](auto table) { (player.*table).Write(records); });

  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setVersion(kStreamVersion);
  // Deserialise reads these in the same order. `lastId` is saved so that NewId does not repeat an
  // id after a restart.
  stream << QByteArray::fromStdString(Encode(*records.DBTables)) << player.blacklist << player.lastReset
         << player.lastId;
  return bytes;
}

Player Deserialise(const QByteArray& bytes) {
  Player player;
  QByteArray records;
  QDataStream stream(bytes);
  stream.setVersion(kStreamVersion);
  stream >> records >> player.blacklist >> player.lastReset >> player.lastId;
  // Checked before decoding, because a stream that runs out does not throw by itself.
  if (stream.status() != QDataStream::Ok) throw Failure("an account is cut short");

  const auto tables = wire::Decode<wire::DBTables>(records.toStdString());
  player.user = tables.Users.at(0);
  player.company = tables.Companys.at(0);
  Player::ForEachTable([&](auto table) { (player.*table).Read(tables); });
  return player;
}

}  // namespace game::server
