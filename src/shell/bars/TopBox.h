#pragma once

#include "base/ConcurrentQueue.h"
#include "shell/Records.h"
#include "shell/panel/BaseMono.h"
#include "shell/widgets/Vbutton.h"
#include "social/model/Achievement.h"

namespace game {

/// The buttons below the header: collect all, achievement, notice, mail and world map.
class TopBox : public BaseMono {
 public:
  using BaseMono::BaseMono;

  static void OpenMap();

  Vbutton 地图{this, "地图"};
  Vbutton 地图关闭{this, "地图关闭"};
  Vbutton 公告{this, "公告"};
  Vbutton 任务{this, "任务"};
  Vbutton 成就{this, "成就"};
  Vbutton 奖励{this, "奖励"};
  Vbutton 一键收取{this, "一键收取"};
  Vbutton 邮件{this, "邮件"};

  /// The place of the world map; active while the map is open.
  ui::Group wordMap{this, "wordMap"};
  ui::Group shipBadge{this, "shipBadge"};
  ui::Text 地图_text{&shipBadge, "地图_text"};
  ui::Group 邮件_新{this, "邮件_新"};

  /// The achievement that was examined last: the one to claim while 成就 is shown.
  AchType at = AchType::零售商;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float seconds) override;

 private:
  void ShowMap(bool open);
  void InitButtons();
  void LoadTables();
  void ShowShipCount();
  void 启动邮件检查();

  void 启动成就检测();
  void OnAchievementCheck(const Msg& msg);
  void 成就回调(const Msg& msg);
  bool FindClaimable();

  void InitSou();
  void HideCollectAll();

  static inline Weak<TopBox> _TopBox;

  /// The time since 一键收取 was last updated, and since the last collection. A negative one is a pause.
  float dtime = 0;
  float dtime_act = 0;
  ConcurrentQueue<Ref<Building>> BuildList;
};

}  // namespace game
