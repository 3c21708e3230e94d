#pragma once

#include "shell/Records.h"
#include "shell/panel/UIPanel.h"
#include "shell/widgets/VProgressBar.h"

namespace game {

/// The notice board: a page of the web host, or the newest announcement with the offer of an update.
class GameNoticePanel : public UIPanel {
 public:
  using UIPanel::UIPanel;

  /// The announcement, and the update button when `scfg` names another version. Either may be null.
  void InitShow(const Ref<GameNotice>& notice, const Ref<SysCfg>& scfg);

  /// The page at `url`. `onClose` runs at every close until the next call. With `offerReward`, ten seconds of
  /// reading are rewarded, once a day.
  void InitShowWeb(const std::string& new_ver, const std::string& url, bool CanClose = true,
                   Action<> onClose = {}, bool offerReward = false);

  ui::Text 当前版本{this, "当前版本"};
  ui::Text 最新版本{this, "最新版本"};
  ui::Text 公告内容{this, "公告内容"};
  Vbutton 确定更新{this, "确定更新"};
  Vbutton 不再提示{this, "不再提示"};
  VProgressBar 奖励进度条{this, "奖励进度条"};

 protected:
  void Awake() override;
  void OnClose() override;

 private:
  void BeginShowing(const std::string& ownVersion, const std::string& newestVersion, bool canClose);
  void ShowPage(bool ok, const std::string& text);
  void OpenWebGx() const;
  void 进度条读完();

  bool Reward = false;
  Action<> OnCloseAct;
  std::string apl_url;

  /// Counts the showings, so that a page which arrives late does not land in a later one.
  int showing_ = 0;
};

}  // namespace game
