/*
 * Keeps all players in memory and mirrors them in one state file. The constructor takes the lock
 * before it touches that file, then loads it or creates an empty one. Each commit that changes
 * something rewrites the whole file, using the cached bytes of the other players, and updates
 * memory only after the write has succeeded.
 */
#include "localserver/state/Store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "base/Format.h"
#include "proto/PackUtils.h"

namespace game::server {
namespace {

// The file is this line, the checksum of the rest, and a frame for each player.
constexpr QByteArrayView kSignature = "dawnport-state 1\n";
constexpr auto kChecksum = QCryptographicHash::Sha1;

// The ids below are those of the world's own companies.
constexpr int kFirstUserId = 1001;

QByteArray HeaderFor(const QByteArray& body) {
  return kSignature.toByteArray() + QCryptographicHash::hash(body, kChecksum);
}

std::vector<QByteArray> Unpack(const QByteArray& file) {
  // A SHA-1 digest has the same length whatever was hashed, so the header of an empty body serves
  // to measure the real one.
  const QByteArray body = file.mid(HeaderFor({}).size());
  // Compared before unpacking, so that the loop below takes its frame lengths from a body that
  // matches its checksum.
  if (!file.startsWith(HeaderFor(body))) throw Failure("its checksum does not match");
  std::vector<QByteArray> players;
  // `rest` and `player` are views into `body`; emplace_back copies the bytes out before it goes.
  for (std::string_view rest(body.data(), body.size()); !rest.empty();) {
    const std::string_view player = rest.substr(frame::kHeaderLength, frame::BodyLength(rest));
    players.emplace_back(player.data(), player.size());
    rest.remove_prefix(frame::kHeaderLength + player.size());
  }
  return players;
}

}  // namespace

Store::Store(const std::string& path) : path_(QString::fromStdString(path)), lock_(path_ + ".lock") {
  Lock();
  if (QFileInfo::exists(path_)) {
    Read();
  } else {
    Write({});
  }
}

const Player* Store::Find(int userId) const {
  const auto found = players_.find(userId);
  return found == players_.end() ? nullptr : &found->second;
}

const Player* Store::FindIf(const std::function<bool(const Player&)>& matches) const {
  for (const auto& [id, player] : players_) {
    if (matches(player)) return &player;
  }
  return nullptr;
}

// The map is sorted by id, so its last key is the highest: after 1001 and 1007 comes 1008.
int Store::NextUserId() const { return players_.empty() ? kFirstUserId : players_.rbegin()->first + 1; }

void Store::Commit(const Player& player) {
  const int id = player.user.Id;
  // An unchanged player costs no disk write. The comparison covers every member, including
  // `bookUse`, which is not saved.
  if (const Player* saved = Find(id); saved && *saved == player) return;
  // Works on a copy so that a throw from Serialise or Write leaves both maps as they were.
  // QByteArray shares its data, so the copy does not duplicate the players' bytes.
  std::map<int, QByteArray> serialised = serialised_;
  serialised[id] = Serialise(player);
  Write(serialised);
  serialised_ = std::move(serialised);
  players_[id] = player;
}

void Store::Lock() {
  // The lock file lies beside the state file, so the folder has to exist before locking.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // A lock is stale when its process is gone, however young or old it is.
  lock_.setStaleLockTime(0);
  // Without a timeout tryLock does not wait, so a second server fails at once.
  if (lock_.tryLock()) return;
  const bool taken = lock_.error() == QLockFile::LockFailedError;
  throw Failure(Format("{0} {1}", path_.toStdString(),
                       taken ? "is in use by another server" : "is in a folder that cannot be written"));
}

void Store::Read() {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) {
    throw Failure(Format("cannot read {0}: {1}", path_.toStdString(), file.errorString().toStdString()));
  }
  try {
    for (const QByteArray& bytes : Unpack(file.readAll())) {
      Player player = Deserialise(bytes);
      const int id = player.user.Id;
      serialised_[id] = bytes;
      players_[id] = std::move(player);
    }
  } catch (const std::exception& failure) {
    // Whatever goes wrong in unpacking or decoding ends up here as one Failure, and the file is
    // left as it is.
    throw Failure(
        Format("{0} is damaged ({1}); move it away to start afresh", path_.toStdString(), failure.what()));
  }
}

void Store::Write(const std::map<int, QByteArray>& serialised) const {
  QByteArray body;
  for (const auto& [id, bytes] : serialised)
    body += QByteArray::fromStdString(frame::Wrap(bytes.toStdString()));

  // QSaveFile writes to a temporary file and replaces the real one on commit, so a failed write
  // keeps the previous state.
  QSaveFile file(path_);
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                     file.write(HeaderFor(body) + body) >= 0 && file.commit();
  if (!saved)
    throw SaveFailure(Format("cannot write {0}: {1}", path_.toStdString(), file.errorString().toStdString()));
}

}  // namespace game::server
