/*
 * Checks the link to the community platform against a fake one that records configurations, user
 * fields, statistics and objects. A login has to come first: before it, the company's data and the
 * rank lead to nothing. Afterwards the company's name and its newest financial values go up once,
 * and log entries go up at most every 31 seconds. The log is captured throughout, both to find
 * reported errors and to make sure the user's id is not in it.
 */
#include <gmock/gmock.h>

#include "account/model/Company.h"
#include "account/model/CompanyLog.h"
#include "account/model/TaptapUtils.h"
#include "base/WallClock.h"
#include "support/Caches.h"
#include "support/FakePlatform.h"
#include "support/core/LogCapture.h"

namespace game::test {
namespace {

using platform::CommunityUser;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class CommunityLink : public testing::Test {
 protected:
  CommunityLink() {
    SetGameTime(1000);
    Company::Cid = 7;
    // The second day's record is the newest, so the uploads must carry its 900, 80 and 7 and not
    // the 1 of the first day.
    Feed(wire::Company{.Id = 7, .Logoid = 3, .Name = "晨光"},
         wire::Financial{.Id = 1, .Cid = 7, .Days = 1, .Cv = 1},
         wire::Financial{.Id = 2, .Cid = 7, .Days = 2, .Cv = 900, .CvBuild = 80, .CvPatent = 7});
  }

  /// What the callback was called with.
  static std::vector<std::string> LogIn() {
    std::vector<std::string> answers;
    // The callback writes into a local by reference, so the fake has to answer before this method
    // returns.
    TaptapUtils::LoginAsync({kStatic, [&](const std::string& id) { answers.push_back(id); }});
    return answers;
  }

  FakePlatform device;
  // Has to stay below device, because members are initialised in the order of their declaration.
  FakeCommunity& community = *device.community;
  LogCapture log;
};

TEST_F(CommunityLink, ALoginAnswersWithTheUserOrAnErrorOrNotAtAll) {
  // Takes the user away and keeps it for the last part. With neither a user nor a failure set, the
  // callback is not called.
  const auto user = std::exchange(community.user, std::nullopt);
  EXPECT_THAT(LogIn(), IsEmpty());
  community.loginFailure = std::make_exception_ptr(std::runtime_error("unexpected"));
  EXPECT_THAT(LogIn(), IsEmpty());
  EXPECT_TRUE(log.Has("LoginAsync.这是一个错误!"));
  // An error of the platform's own type answers with an empty id; the unexpected exception above
  // was logged and answered with nothing.
  community.loginFailure = std::make_exception_ptr(platform::CommunityError(80002, "cancelled"));
  EXPECT_THAT(LogIn(), ElementsAre(""));
  EXPECT_TRUE(log.Has("80002 : cancelled"));

  // A remembered user needs no login screen, which would still fail.
  community.user = user;
  community.loggedIn = true;
  EXPECT_THAT(LogIn(), ElementsAre(user->objectId));
  EXPECT_EQ(TaptapUtils::Nickname(), "海风");
  // Four logins have run by now, but the platform was configured once.
  EXPECT_EQ(community.configs.size(), 1U);

  TaptapUtils::Logout();
  EXPECT_EQ(TaptapUtils::Nickname(), "");
  EXPECT_FALSE(community.loggedIn);
}

TEST_F(CommunityLink, TheCompanyAndItsNewestValuesAreUploadedOnce) {
  TaptapUtils::OnLoadData();
  EXPECT_THAT(community.statistics, IsEmpty());

  LogIn();
  TaptapUtils::OnLoadData();
  EXPECT_EQ(community.user->fields.at("cname"), CommunityUser::Field("晨光"));
  EXPECT_THAT(community.statistics, ElementsAre(Pair("cv", 900), Pair("cv_build", 80), Pair("cv_patent", 7)));

  community.statistics.clear();
  // Well past the 31 seconds between uploads, so it is not the waiting time that keeps the second
  // upload back.
  WallClock::Advance(100);
  TaptapUtils::OnLoadData();
  EXPECT_THAT(community.statistics, IsEmpty());
}

TEST_F(CommunityLink, AKnownUserKeepsTheirCompanyFields) {
  // A user who already has a cid counts as known, and the company's name is not written over their
  // fields. The three statistics go up all the same.
  community.user->fields["cid"] = 1;
  LogIn();
  TaptapUtils::OnLoadData();
  EXPECT_FALSE(community.user->fields.contains("cname"));
  EXPECT_EQ(community.statistics.size(), 3U);
}

TEST_F(CommunityLink, AFailedSaveIsShownAndTheValuesStillGoUp) {
  community.saveFailure = std::make_exception_ptr(platform::CommunityError(1, "down"));
  LogIn();
  TaptapUtils::OnLoadData();
  EXPECT_TRUE(log.Has("公司日志上传错误."));
  EXPECT_EQ(community.statistics.size(), 3U);
}

TEST_F(CommunityLink, UploadsAreThirtyOneSecondsApart) {
  LogIn();
  // The waits add up to 0, 30 and 31 seconds after the first upload. The entry at 30 is refused
  // with a log line, and the one at 31 goes through.
  for (const auto& [wait, uploads] : {std::pair{0, 1U}, {30, 1U}, {1, 2U}}) {
    WallClock::Advance(wait);
    TaptapUtils::MoneyLog(*CompanyLog::New());
    EXPECT_EQ(community.objects.size(), uploads);
  }
  EXPECT_EQ(log.Count("[MoneyLog]时间未到"), 1);
}

TEST_F(CommunityLink, TheRankCountsFromOneAndItsLogLineHidesTheToken) {
  int rank = 0;
  const Action<int> keep{kStatic, [&](int place) { rank = place; }};
  TaptapUtils::GetRank(keep);
  // Without a login the callback leaves the rank at 0.
  EXPECT_EQ(rank, 0);
  LogIn();
  TaptapUtils::GetRank(keep);
  // The platform counts places from 0, players from 1.
  EXPECT_EQ(rank, community.rank + 1);
  EXPECT_FALSE(log.Has(community.user->objectId));
}

}  // namespace
}  // namespace game::test
