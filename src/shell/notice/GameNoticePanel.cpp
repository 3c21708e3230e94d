/*
 * Fills one window in two ways: from records handed in, with an update button when the versions
 * differ, or from a page fetched over the network, with an optional reward for reading. Both start
 * in BeginShowing, which stops a running countdown and numbers the showing. The fetched text
 * arrives later in ShowPage, which may start the countdown whose end claims the reward.
 */
#include "shell/notice/GameNoticePanel.h"

#include "account/model/Company.h"
#include "platform/Platform.h"
#include "shell/AllCfg.h"
#include "shell/DeviceSettings.h"
#include "shell/GT.h"
#include "shell/WebUtils.h"
#include "shell/model/GameNotice.h"
#include "shell/model/SysCfg.h"

namespace game {
namespace {

constexpr double kReadingSeconds = 10;

}  // namespace

void GameNoticePanel::Awake() {
  确定更新.OnClick({this, &GameNoticePanel::OpenWebGx});
  不再提示.OnClick({this, [] { DeviceSettings::Set可以自动弹出公告(false); }});
  // UIPanel adds the closing click to this button when the window first opens, so it must be set
  // by then.
  _下方_取消 = &不再提示;
  奖励进度条.OnTime = {this, &GameNoticePanel::进度条读完};
}

void GameNoticePanel::OnClose() {
  UIPanel::OnClose();
  OnCloseAct();
}

void GameNoticePanel::BeginShowing(const std::string& ownVersion, const std::string& newestVersion,
                                   bool canClose) {
  ++showing_;
  奖励进度条.Stop();
  奖励进度条.SetActive(false);
  当前版本.Set("当前版本:" + ownVersion);
  最新版本.Set("最新版本:" + newestVersion);
  SetCloseButtons(canClose);
}

void GameNoticePanel::InitShow(const Ref<GameNotice>& notice, const Ref<SysCfg>& scfg) {
  const std::string newestVersion = scfg ? scfg->Info : AllCfg::Ver;
  const bool outdated = newestVersion != AllCfg::Ver;
  BeginShowing(AllCfg::Ver, newestVersion, true);
  Reward = false;
  // A null `scfg` is never dereferenced here: newestVersion is then AllCfg::Ver, so `outdated` is
  // false.
  apl_url = outdated && platform::IsWebAddress(scfg->Var) ? scfg->Var : AllCfg::ApkDownLoadPage;
  确定更新.SetActive(outdated);
  不再提示.SetActive(!outdated);
  公告内容.SetRich(notice ? notice->Info : outdated ? "版本不匹配,请更新后再进入游戏." : "");
}

void GameNoticePanel::InitShowWeb(const std::string& new_ver, const std::string& url, bool CanClose,
                                  Action<> onClose, bool offerReward) {
  BeginShowing(AllCfg::Versmall, new_ver, CanClose);
  Reward = offerReward && DeviceSettings::可以领取公告奖励();
  OnCloseAct = std::move(onClose);
  确定更新.SetActive(false);
  不再提示.SetActive(CanClose);
  公告内容.Set("公告内容获取中..");

  // The number is captured by value: if showing 3 asked for the page and showing 4 has begun, the
  // text is dropped.
  const auto onPage = [this, showing = showing_](bool ok, const std::string& text) {
    if (showing == showing_) ShowPage(ok, text);
  };
  WebUtils::Get(url, {this, onPage}, WebUtils::kPageTimeout);
}

void GameNoticePanel::ShowPage(bool ok, const std::string& text) {
  if (!ok) return 公告内容.Set("公告获取失败,请加QQ群" + AllCfg::CommunityGroup + " 联系管理员");
  if (!Reward) return 公告内容.SetRich(text);

  公告内容.SetRich(text + "\n\n当前广告阅读超过下面倒计时,将奖励金币!");
  const double now = GT::Seconds();
  奖励进度条.SetActive(true);
  奖励进度条._InitShowTimeOnce(now + kReadingSeconds, now, 1);
}

void GameNoticePanel::OpenWebGx() const { platform::ThisDevice().OpenUrl(apl_url); }

void GameNoticePanel::进度条读完() {
  // While this flag is false, InitShowWeb offers no reward, whatever its caller asks for.
  DeviceSettings::Set可以领取公告奖励(false);
  Company::Self()->SendGGReward();
  奖励进度条.SetActive(false);
}

}  // namespace game
