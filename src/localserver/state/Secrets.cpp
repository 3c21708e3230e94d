#include "localserver/state/Secrets.h"

#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>
#include <cstdint>

#include "base/Format.h"
#include "base/Strings.h"

namespace game::server {
namespace {

constexpr auto kAlgorithm = QCryptographicHash::Sha256;
constexpr int kRounds = 50'000;

/// PBKDF2-HMAC-SHA-256 of one hash length. A login waits for it. Nettle keeps the key's padded states from
/// round to round rather than hashing the key anew in every round, as Qt's digest does.
std::string Hash(const std::string& password, int rounds, const std::string& salt) {
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
  pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()),
                     static_cast<unsigned>(rounds), salt.size(),
                     reinterpret_cast<const std::uint8_t*>(salt.data()), digest.size(), digest.data());
  const QByteArray bytes(reinterpret_cast<const char*>(digest.data()), static_cast<qsizetype>(digest.size()));
  return Format("{0}:{1}:{2}", rounds, salt, bytes.toHex().toStdString());
}

}  // namespace

std::string HashPassword(const std::string& password) {
  QRandomGenerator& random = *QRandomGenerator::system();
  return Hash(password, kRounds, Format("{0:016x}{1:016x}", random.generate64(), random.generate64()));
}

bool PasswordMatches(const std::string& password, const std::string& hash) {
  const std::vector<std::string> parts = Split(hash, ":");
  if (parts.size() != 3) return false;
  const int rounds = ParseInt(parts[0]);
  return rounds > 0 && Hash(password, rounds, parts[1]) == hash;
}

std::string HashToken(const std::string& token) {
  return QCryptographicHash::hash(QByteArray::fromStdString(token), kAlgorithm).toHex().toStdString();
}

}  // namespace game::server
