/*
 * Follows the notice window from a fetched web page to the reward for reading it, with a fake web
 * host and a wiretap in the server's place, and checks which addresses the picture loader accepts.
 * ShowPage opens the window, answers its fetch and lets it settle; Step then moves time, and
 * TakeRequests tells whether a reward was claimed.
 */
#include "account/model/Company.h"
#include "account/view/signup/NewCpyPanel.h"
#include "shell/AllCfg.h"
#include "shell/DeviceSettings.h"
#include "shell/GM.h"
#include "shell/model/SysCfg.h"
#include "shell/notice/GameNoticePanel.h"
#include "support/Caches.h"
#include "support/FakePlatform.h"
#include "support/UiTest.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kReading = 10;

class NoticeBoard : public UiTest {
 protected:
  NoticeBoard() {
    AllCfg::SetWebHost("http://web.test");
    AllCfg::CommunityGroup = "10203040";
    Company::Cid = 1;
    Feed(wire::Company{.Id = 1});
  }

  GameNoticePanel& ShowPage(bool offerReward, bool loads = true) {
    auto& board = UIPanel::Open<GameNoticePanel>();
    board.InitShowWeb("1.2.0", AllCfg::WebUrlGG, true, {}, offerReward);
    if (loads) {
      device.http->Answer("gg.php", "本周公告");
    } else {
      device.http->Fail("gg.php");
    }
    Settle();
    return board;
  }

  void Close(GameNoticePanel& board) {
    Tap(board.x);
    Settle();
  }

  FakePlatform device;
  Wiretap server;
};

TEST_F(NoticeBoard, OnlyAReadingOfTenSecondsInOneShowingIsRewardedAndOnlyOnceADay) {
  // The reference stays good through the later openings, because a closed window is parked and
  // used again.
  GameNoticePanel& board = ShowPage(true);
  EXPECT_TRUE(board.奖励进度条.IsActive());
  EXPECT_EQ(board.公告内容.Get(), "本周公告\n\n当前广告阅读超过下面倒计时,将奖励金币!");
  Step(kReading / 2);
  Close(board);

  // Neither another page nor the update's notice takes the interrupted reading up again.
  ShowPage(false);
  EXPECT_FALSE(board.奖励进度条.IsActive());
  Close(board);
  UIPanel::Open<GameNoticePanel>().InitShow(nullptr, SysCfg::New({.Info = "1.2.0"}));
  Settle();
  EXPECT_FALSE(board.奖励进度条.IsActive());
  // The five seconds before the first closing and these eleven would be plenty if readings added
  // up.
  Step(kReading + 1);
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  Close(board);

  // Game time goes in whole seconds.
  ShowPage(true);
  Step(kReading - 2);
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  // 8 + 2.5 seconds pass the ten even after rounding to whole seconds, and the claim goes out
  // once.
  Step(2.5F);
  EXPECT_THAT(server.TakeRequests(), ElementsAre(wire::Msg{.Cmd = Cmd::CompanyModify, .Num = 2}));
  EXPECT_FALSE(board.奖励进度条.IsActive());
  Close(board);

  ShowPage(true);
  EXPECT_FALSE(board.奖励进度条.IsActive());
  // The claim above used up the day, so another full reading earns nothing.
  Step(kReading + 1);
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  EXPECT_FALSE(DeviceSettings::可以领取公告奖励());
}

TEST_F(NoticeBoard, APageThatDoesNotLoadOffersNoReward) {
  GameNoticePanel& board = ShowPage(true, false);
  EXPECT_EQ(board.公告内容.Get(), "公告获取失败,请加QQ群10203040 联系管理员");
  EXPECT_FALSE(board.奖励进度条.IsActive());
  EXPECT_TRUE(board.不再提示.IsActive());
  EXPECT_FALSE(board.确定更新.IsActive());
}

TEST_F(NoticeBoard, WebPicturesAreFetchedFromWebAddressesOnly) {
  ui::Image& image = UIPanel::Open<NewCpyPanel>()._logo;
  const Sprite before = image.Get();
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://web.test/a.png", "a.png", ""})
    GM::DownloadImg(url, image);
  // Other schemes and relative paths must be turned away before a request is queued.
  EXPECT_THAT(device.http->waiting, IsEmpty());

  GM::DownloadImg("https://web.test/a.png", image);
  ASSERT_EQ(device.http->waiting.size(), 1U);
  // A failed download has to leave the picture that was there.
  device.http->Fail("a.png");
  EXPECT_EQ(image.Get(), before);
}

}  // namespace
}  // namespace game::test
