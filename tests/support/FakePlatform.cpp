/*
 * Plays the platform's services from memory. Settings, credentials and community calls finish
 * before they return, using fields that a test can preset or inspect, while HTTP requests queue in
 * `waiting` until the test ends them one by one.
 */
#include "support/FakePlatform.h"

#include <algorithm>
#include <stdexcept>

namespace game::test {

using platform::Outcome;

std::optional<MemorySettings::Value> MemorySettings::Find(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void MemoryCredentials::Read(const std::string& name, ReadDone done) {
  const auto found = secrets.find(name);
  done(found == secrets.end() ? std::nullopt : std::optional(found->second));
}

void ScriptedHttp::Get(const std::string& url, std::chrono::milliseconds timeout, Done done) {
  waiting.push_back({url, timeout, std::move(done)});
}

void ScriptedHttp::End(const std::string& page, const platform::HttpReply& reply) {
  // Requests are appended, so the first match is the oldest.
  const auto request =
      std::ranges::find_if(waiting, [&](const Request& candidate) { return candidate.url.ends_with(page); });
  if (request == waiting.end()) throw std::logic_error("nobody asked for " + page);
  // The callback is moved out and the request erased before it runs: it may call Get, which can
  // reallocate `waiting` and invalidate the iterator.
  const Done done = std::move(request->done);
  waiting.erase(request);
  done(reply);
}

void FakeCommunity::GetCurrentUser(Done<MaybeUser> done) { done(Outcome(loggedIn ? user : std::nullopt)); }

void FakeCommunity::Login(Done<MaybeUser> done) {
  // A null exception pointer means success; a failed login also leaves nobody logged in.
  loggedIn = !loginFailure;
  done(loginFailure ? Outcome<MaybeUser>::Failure(loginFailure) : Outcome(user));
}

void FakeCommunity::Logout(Done<> done) {
  loggedIn = false;
  done({});
}

void FakeCommunity::SaveUser(const platform::CommunityUser& changed, Done<> done) {
  // A failed save leaves the stored user as it was.
  if (!saveFailure) user = changed;
  done(saveFailure ? Outcome<>::Failure(saveFailure) : Outcome<>());
}

void FakeCommunity::UpdateStatistics(const platform::CommunityUser& /*owner*/, const Statistics& values,
                                     Done<> done) {
  statistics = values;
  done({});
}

void FakeCommunity::QueryAround(const platform::CommunityUser& owner,
                                const platform::LeaderboardQuery& /*query*/, Done<Entries> done) {
  done(Outcome(Entries{{rank, owner, 0}}));
}

void FakeCommunity::SaveObject(const platform::CloudObject& object, Done<> done) {
  objects.push_back(object);
  done({});
}

}  // namespace game::test
