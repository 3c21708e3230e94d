/*
 * Links the game to the community platform for login, uploads and the leaderboard. LoginAsync
 * tries the remembered user, then the login screen; either way Accept stores `currentUser`,
 * without which the uploads and GetRank do nothing. Uploads share one throttle, and OnLoadData
 * sends the company's identity before its statistics when the user lacks one. Platform failures
 * end in a log line or are dropped, so callers need no handling of their own.
 */
#include "account/model/TaptapUtils.h"

#include <map>

#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "account/model/Financial.h"
#include "base/Checked.h"
#include "base/Failure.h"
#include "base/Format.h"
#include "base/Log.h"
#include "platform/Platform.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

using platform::Community;
using platform::Outcome;
using platform::TheCommunity;

// One interval serves all callers of CheckLasttime: after an upload at second 100, calls up to
// second 130 are refused, and second 131 passes.
constexpr int kUploadIntervalSeconds = 31;
constexpr const char* kLoginFailed = "LoginAsync.这是一个错误!";
constexpr const char* kUploadFailed = "OnLoadData.这是一个错误!";
constexpr const char* kMoneyLogFailed = "MoneyLog.这是一个错误!";

/// A completion that only logs a failure.
Community::Done<> LoggingFailure(const char* context) {
  // Get throws when the outcome is a failure, and Guarded turns that into a log line under
  // `context`.
  return [context](const Outcome<>& outcome) { Guarded([&] { outcome.Get(); }, context); };
}

/// For what the game can do without. False when `work` failed.
template <class Work>
bool Quietly(Work work) {
  try {
    work();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void LogPlatformLine(Community::LogLevel level, const std::string& text) {
  const std::string now = GT::DateStr(SaturateToInt(GT::TotalSeconds()));
  switch (level) {
    case Community::LogLevel::Debug:
      return Log::Info(Format("[DEBUG] {0} {1}\n", now, text));
    case Community::LogLevel::Warning:
      return Log::Warning(Format("[WARNING] {0} {1}\n", now, text));
    case Community::LogLevel::Error:
      return Log::Error(Format("[ERROR] {0} {1}\n", now, text));
    case Community::LogLevel::Other:
      return Log::Info(text);
  }
}

void LogPageEvent(int code, const std::string& text) {
  static const std::map<int, const char*> kMeanings = {
      {10000, "动态发布成功"},
      {10100, "动态发布失败"},
      {10200, "关闭动态发布页面"},
      {20000, "获取新消息成功"},
      {20100, "获取新消息失败"},
      {30000, "动态页面打开"},
      {30100, "动态页面关闭"},
      {50000, "取消关闭所有动态界面（弹框点击取消按钮）"},
      {50100, "确认关闭所有动态界面（弹框点击确认按钮）"},
      {60000, "动态页面内登录成功"},
      {70000, "场景化入口回调"},
  };
  // The code and text are logged even for a code that the table lacks; a known one adds its
  // meaning on a second line.
  Log::Info(Format("{0}---{1}", code, text));
  if (kMeanings.contains(code)) Log::Info(kMeanings.at(code));
}

}  // namespace

void TaptapUtils::Init() {
  if (std::exchange(isInit, true)) return;
  const auto initialise = [] {
    // The region has to be in Config before Initialise is given it.
    Config.region = "CN";
    TheCommunity().Initialise(Config);
    TheCommunity().SetLogHandler(&LogPlatformLine);
    SetEmbeddedMoments();
  };
  Guarded(initialise, "Init.这是一个错误!");
}

void TaptapUtils::SetEmbeddedMoments() {
  // Page events and notifications are extras, so a failure here is swallowed and does not show up
  // as a failed Init.
  Quietly([] {
    TheCommunity().SetPageEventHandler(&LogPageEvent);
    TheCommunity().FetchNotifications();
  });
}

void TaptapUtils::LoginAsync(Action<const std::string&> login_succ) {
  Init();
  const auto onRemembered = [login_succ = std::move(login_succ)](const Outcome<Community::MaybeUser>& user) {
    const auto proceed = [&] {
      // A remembered user is accepted without a screen; the login screen opens only when there is
      // none. If the lookup itself failed, Get throws, and the attempt ends in the log with no
      // screen.
      if (!Accept(user.Get(), login_succ)) LogInOnScreen(login_succ);
    };
    Guarded(proceed, kLoginFailed);
  };
  Guarded([&] { TheCommunity().GetCurrentUser(onRemembered); }, kLoginFailed);
}

void TaptapUtils::LogInOnScreen(const Action<const std::string&>& login_succ) {
  TheCommunity().Login([login_succ](const Outcome<Community::MaybeUser>& user) {
    try {
      // The result is ignored on purpose: false means that the player backed out, and then
      // `login_succ` is not run.
      Accept(user.Get(), login_succ);
    } catch (const platform::CommunityError& error) {
      Log::Warning(Format("{0} : {1}", error.Code(), error.what()));
      login_succ("");
    } catch (...) {
      LogCurrentFailure(kLoginFailed);
    }
  });
}

bool TaptapUtils::Accept(const Community::MaybeUser& user, const Action<const std::string&>& login_succ) {
  if (!user) return false;
  // Stored before the callback runs, so that `login_succ` can already use Nickname or start an
  // upload.
  currentUser = user;
  login_succ(user->objectId);
  return true;
}

void TaptapUtils::Logout() {
  // Forgotten first, so the game counts as logged out even when the platform's own logout fails.
  currentUser.reset();
  Quietly([] { TheCommunity().Logout([](const Outcome<>&) {}); });
}

std::string TaptapUtils::Nickname() {
  if (!currentUser || !currentUser->fields.contains("nickname")) return "";
  // A field may hold one of several types, as SaveIdentity shows by storing both numbers and
  // texts; visit formats whichever is there.
  return std::visit([](const auto& value) { return Format("{0}", value); },
                    currentUser->fields.at("nickname"));
}

bool TaptapUtils::CheckLasttime(const std::string& fun) {
  const int now = GT::Seconds();
  // Widened to 64 bits so that the subtraction cannot overflow an int.
  if (std::int64_t{now} - lasttime < kUploadIntervalSeconds) {
    Log::Info("[" + fun + "]时间未到");
    return false;
  }
  lasttime = now;
  return true;
}

void TaptapUtils::OnLoadData() {
  // A passing CheckLasttime starts a new interval, so the tests for an earlier run and for a
  // missing user come before it and do not hold up other uploads.
  if (OnLoadDataOnce || !currentUser || !CheckLasttime("OnLoadData") || !Company::Self()) return;
  OnLoadDataOnce = true;
  // A "cid" field means that the user is already tied to a company, so only the statistics are
  // sent.
  if (currentUser->fields.contains("cid")) {
    UploadStatistics();
  } else {
    SaveIdentity(*Company::Self());
  }
}

void TaptapUtils::SaveIdentity(const Company& company) {
  // The statistics go up whether or not the identity was saved. This runs from the platform's
  // callback, or directly when the save could not even be started.
  const auto proceed = [](bool saved) {
    if (!saved) GM::ShowInfo("公司日志上传错误.");
    UploadStatistics();
  };
  const auto save = [&] {
    // A reference to `currentUser` itself, so the new fields also hold for the rest of the run.
    platform::CommunityUser& user = currentUser.value();
    user.fields["cid"] = company.Id;
    user.fields["cname"] = company.Name;
    user.fields["clogoid"] = company.Logoid;
    TheCommunity().SaveUser(user, [proceed](const Outcome<>& outcome) { proceed(!outcome.Failed()); });
  };
  if (!Quietly(save)) proceed(false);
}

void TaptapUtils::UploadStatistics() {
  // Tested again because this can run from a callback, and the player may have logged out since
  // the save began.
  if (Company::Cid <= 0 || !currentUser) return;
  const Ref<Financial> latest = Financial::GetByLastDay(Company::Cid);
  if (!latest) return Log::Info("Financial:null");
  const Community::Statistics statistics = {{"cv", static_cast<double>(latest->Cv)},
                                            {"cv_build", static_cast<double>(latest->CvBuild)},
                                            {"cv_patent", static_cast<double>(latest->CvPatent)}};
  Guarded([&] { TheCommunity().UpdateStatistics(*currentUser, statistics, LoggingFailure(kUploadFailed)); },
          kUploadFailed);
}

void TaptapUtils::GetRank(Action<int> act) {
  if (!currentUser) return Log::Info("Tap Is Null");
  const auto report = [act = std::move(act)](const Outcome<Community::Entries>& entries) {
    if (entries.Failed()) return;
    for (const platform::LeaderboardEntry& entry : entries.Get()) {
      // The user's object id is their login token, so a mask stands in its place.
      Log::Info(Format("{0},{1},{2}", entry.rank, "***", entry.value));
      // The platform counts ranks from 0, so rank 0 is reported as place 1. `act` runs once for
      // each entry returned, and not at all when the query failed.
      act(CheckedAdd(entry.rank, 1));
    }
  };
  Quietly(
      [&] { TheCommunity().QueryAround(*currentUser, {.statistic = "cv", .memberType = "_User"}, report); });
}

void TaptapUtils::MoneyLog(const CompanyLog& clog) {
  // An entry that meets the throttle is skipped, not queued, so the platform receives a sample of
  // the log and not the whole of it.
  if (!currentUser || !CheckLasttime("MoneyLog")) return;
  const auto save = [&] {
    TheCommunity().SaveObject({"money_log", {{"log", clog.ToString()}, {"uid", *currentUser}}},
                              LoggingFailure(kMoneyLogFailed));
  };
  Guarded(save, kMoneyLogFailed);
}

}  // namespace game
