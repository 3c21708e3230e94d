#include "localserver/state/Secrets.h"

#include <openssl/evp.h>

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>

#include "base/Failure.h"
#include "base/Format.h"
#include "base/Strings.h"

namespace game::server {
namespace {

constexpr auto kAlgorithm = QCryptographicHash::Sha256;
constexpr int kRounds = 50'000;
/// SHA-256's.
constexpr int kDigestBytes = 32;

std::string Hash(const std::string& password, int rounds, const std::string& salt) {
  // OpenSSL's, for a login waits for it: it derives the same key as Qt's QPasswordDigestor, several times
  // faster.
  std::array<unsigned char, kDigestBytes> digest{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        rounds, EVP_sha256(), static_cast<int>(digest.size()), digest.data()) != 1) {
    throw Failure("cannot hash a password");
  }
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
