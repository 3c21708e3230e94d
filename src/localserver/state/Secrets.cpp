#include "localserver/state/Secrets.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include "base/Format.h"
#include "base/Strings.h"

namespace game::server {
namespace {

constexpr auto kAlgorithm = QCryptographicHash::Sha256;
constexpr int kRounds = 50'000;

std::string Hash(const std::string& password, int rounds, const std::string& salt) {
  const QByteArray digest = QPasswordDigestor::deriveKeyPbkdf2(
      kAlgorithm, QByteArray::fromStdString(password), QByteArray::fromStdString(salt), rounds,
      QCryptographicHash::hashLength(kAlgorithm));
  return Format("{0}:{1}:{2}", rounds, salt, digest.toHex().toStdString());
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
