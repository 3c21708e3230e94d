/*
 * Plays the community platform for a single user on this machine, with one JSON file as its state.
 * Operations on that state go through Run, which reads the file, lets a lambda inspect or edit the
 * object, writes it back if it changed and delivers the outcome from the event loop. No state is
 * cached between calls, so the file alone decides who is logged in. Deliveries are bound to
 * context_ and are dropped once it is destroyed.
 */
#include "platform/desktop/LocalCommunity.h"

#include <QRandomGenerator>
#include <QTimer>

#include <array>
#include <utility>

#include "base/Failure.h"
#include "platform/desktop/JsonFile.h"

namespace game::platform {
namespace {

constexpr int kStorageError = 1;
constexpr int kNotificationsFetched = 20000;

// Four 32-bit words from the operating system's generator make 16 bytes, hence 32 hex digits. The
// id also serves as a login token, so it must stay unpredictable.
QString RandomId() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->generate(words.begin(), words.end());
  return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

QJsonValue ToJson(int value) { return value; }
QJsonValue ToJson(const std::string& value) { return QString::fromStdString(value); }
// A user inside a saved object is reduced to the id; the fields are not copied along.
QJsonValue ToJson(const CommunityUser& user) { return ToJson(user.objectId); }

template <class Field>
QJsonObject ToJson(const std::map<std::string, Field>& fields) {
  QJsonObject object;
  for (const auto& [key, field] : fields) {
    // The alternative held by the variant picks the ToJson overload, which lets one template serve
    // both user fields and object fields.
    object[QString::fromStdString(key)] = std::visit([](const auto& value) { return ToJson(value); }, field);
  }
  return object;
}

// Whatever is not a string is read as an int, matching the two types a user field can have. A
// state without "id" or "fields" gives an empty id or no fields.
CommunityUser StoredUser(const QJsonObject& state) {
  CommunityUser user{state["id"].toString().toStdString(), {}};
  const QJsonObject fields = state["fields"].toObject();
  for (const QString& key : fields.keys()) {
    const QJsonValue value = fields[key];
    user.fields[key.toStdString()] = value.isString() ? CommunityUser::Field(value.toString().toStdString())
                                                      : CommunityUser::Field(value.toInt());
  }
  return user;
}

// QJsonObject hands out nested objects as copies, so the group is taken out, changed and stored
// back. A missing group starts empty.
void SetMember(QJsonObject& state, const QString& group, const std::string& key, const QJsonValue& value) {
  QJsonObject members = state.value(group).toObject();
  members[QString::fromStdString(key)] = value;
  state[group] = members;
}

}  // namespace

LocalCommunity::LocalCommunity(QString path) : path_(std::move(path)) {}

// The operation runs before Run returns, so lambdas may capture the caller's arguments by
// reference; only done outlives the call and is moved into the timer.
template <class T, class Operation>
void LocalCommunity::Run(Done<T> done, Operation operation) {
  Outcome<T> outcome;
  try {
    const QJsonObject before = ReadJsonFile(path_);
    QJsonObject state = before;
    // An operation without a result returns nothing, and the default Outcome already means
    // success.
    if constexpr (std::is_same_v<T, std::monostate>) {
      operation(state);
    } else {
      outcome = Outcome<T>(operation(state));
    }
    // Operations that only look, or that set what is already there, leave the file untouched.
    if (state != before) WriteJsonFile(path_, state);
  } catch (const std::exception& error) {
    if (log_) log_(LogLevel::Error, error.what());
    // This also replaces a success stored above when the write fails, so done never hears of a
    // change that was not saved.
    outcome = Outcome<T>::Failure(std::make_exception_ptr(CommunityError(kStorageError, error.what())));
  }
  // The zero timer makes done run after the caller has returned, even though the work is already
  // finished.
  QTimer::singleShot(0, &context_, [done = std::move(done), outcome] { Guarded([&] { done(outcome); }); });
}

void LocalCommunity::Initialise(const CommunityConfig& /*config*/) {
  // There is no service to connect to, so the keys are not needed.
}

void LocalCommunity::SetLogHandler(LogHandler handler) { log_ = std::move(handler); }

void LocalCommunity::GetCurrentUser(Done<MaybeUser> done) {
  // A damaged file is left for the login to report, where the player gets to hear of it.
  const Done<MaybeUser> orNobody = [done = std::move(done)](Outcome<MaybeUser> outcome) {
    // A default Outcome is a success holding no user, so a failed read looks like nobody being
    // logged in.
    if (outcome.Failed()) outcome = {};
    done(outcome);
  };
  Run(orNobody, [](const QJsonObject& state) {
    return state["loggedIn"].toBool() ? MaybeUser(StoredUser(state)) : std::nullopt;
  });
}

void LocalCommunity::Login(Done<MaybeUser> done) {
  Run(std::move(done), [](QJsonObject& state) {
    // The id is made at the first login only. Logout removes just "loggedIn", so the next login
    // finds the same id, fields and statistics.
    if (!state.contains("id")) {
      state["id"] = RandomId();
      SetMember(state, "fields", "nickname", "本机玩家");
    }
    state["loggedIn"] = true;
    return StoredUser(state);
  });
}

void LocalCommunity::Logout(Done<> done) {
  Run(std::move(done), [](QJsonObject& state) { state.remove("loggedIn"); });
}

void LocalCommunity::SaveUser(const CommunityUser& user, Done<> done) {
  // Replaces the whole group: a stored field that the given user lacks is gone afterwards.
  Run(std::move(done), [&](QJsonObject& state) { state["fields"] = ToJson(user.fields); });
}

void LocalCommunity::UpdateStatistics(const CommunityUser& /*user*/, const Statistics& statistics,
                                      Done<> done) {
  Run(std::move(done), [&](QJsonObject& state) {
    // Statistics that the call does not name keep their stored values.
    for (const auto& [name, value] : statistics) SetMember(state, "statistics", name, value);
  });
}

void LocalCommunity::QueryAround(const CommunityUser& /*user*/, const LeaderboardQuery& query,
                                 Done<Entries> done) {
  Run(std::move(done), [&](const QJsonObject& state) {
    const QJsonValue value = state["statistics"][QString::fromStdString(query.statistic)];
    // The only user is always first, at rank 0. A statistic that was never submitted gives an
    // empty list, not a failure.
    return value.isDouble() ? Entries{{0, StoredUser(state), value.toDouble()}} : Entries{};
  });
}

void LocalCommunity::SetPageEventHandler(PageEventHandler handler) { pageEvent_ = std::move(handler); }

void LocalCommunity::FetchNotifications() {
  QTimer::singleShot(0, &context_, [this] {
    // The handler is looked up when the timer fires, so one set just after the fetch still gets
    // the event.
    if (pageEvent_) Guarded([this] { pageEvent_(kNotificationsFetched, "0"); });
  });
}

void LocalCommunity::SaveObject(const CloudObject& object, Done<> done) {
  // Nobody else could read them, so only the newest object of each class is kept.
  Run(std::move(done),
      [&](QJsonObject& state) { SetMember(state, "objects", object.className, ToJson(object.fields)); });
}

}  // namespace game::platform
