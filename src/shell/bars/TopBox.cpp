/*
 * Drives the buttons below the header from data listeners, two timers and a queue of buildings.
 * OnEnable sets the starting state and registers LoadTables, which requests the port tables and
 * schedules the achievement and mail checks. A tap on 一键收取 fills BuildList, and Update then
 * empties it one building at a time. Both timers count up in Update, and setting one below zero is
 * how the other methods postpone its work.
 */
#include "shell/bars/TopBox.h"

#include "account/model/Company.h"
#include "base/Log.h"
#include "city/model/Building.h"
#include "shell/AllCfg.h"
#include "shell/GM.h"
#include "shell/notice/GameNoticePanel.h"
#include "social/model/AchievementCfg.h"
#include "social/model/Mail.h"
#include "trade/model/PortCfg.h"
#include "trade/model/PortMarket.h"
#include "trade/model/PortShip.h"
#include "trade/model/PortShipCfg.h"

namespace game {
namespace {

// All in seconds.
constexpr float kAchievementDelay = 0.5F;
constexpr float kMailDelay = 1.5F;
constexpr float kOfferInterval = 1;
constexpr float kOfferPause = 10;
constexpr float kCollectInterval = 0.25F;
constexpr float kCollectDelay = 0.5F;

void OpenNotice() {
  UIPanel::Open<GameNoticePanel>().InitShowWeb(GM::NewestVersion(), AllCfg::WebUrlGG, /*CanClose=*/true, {},
                                               /*offerReward=*/true);
}

}  // namespace

void TopBox::Awake() {
  _TopBox = this;
  wordMap.SetActive(false);
  地图.OnClick({kStatic, &OpenMap});
  地图关闭.OnClick({this, [this] { ShowMap(false); }});
  公告.OnClick({kStatic, &OpenNotice});
  一键收取.OnClick({this, &TopBox::InitSou});
  GM::AddListener(Cmd::AchievementCheck, ReplyHandler{this, &TopBox::OnAchievementCheck});

  // The game has no world map, achievement window or mailbox yet.
  for (Vbutton* button : {&地图, &成就, &邮件}) button->SetInteractable(false);
}

void TopBox::OnEnable() {
  公告.SetActive(true);
  for (Vbutton* button : {&任务, &成就, &奖励, &一键收取}) button->SetActive(false);
  InitButtons();
  邮件_新.SetActive(false);
  地图_text.Set("");
  shipBadge.SetActive(false);
  GM::ActionOnLoadData({this, &TopBox::LoadTables});
  PortShip::DMgr.AddListener(DCmd::DataLoad, {this, &TopBox::ShowShipCount});
}

void TopBox::Update(float seconds) {
  dtime += seconds;
  dtime_act += seconds;
  if (dtime > kOfferInterval) {
    dtime = 0;
    一键收取.SetActive(GM::NeedSource);
  }
  // At most one building per quarter second, so a long list does not go out in a single burst.
  if (dtime_act > kCollectInterval) {
    dtime_act = 0;
    if (const std::optional<Ref<Building>> building = BuildList.TryPop()) {
      // Repeated for each building, so the pause before 一键收取 can return runs from the last one
      // collected.
      HideCollectAll();
      (*building)->SendAct();
    }
  }
}

void TopBox::OpenMap() {
  if (_TopBox) _TopBox->ShowMap(true);
}

void TopBox::ShowMap(bool open) {
  wordMap.SetActive(open);
  InitButtons();
}

void TopBox::InitButtons() {
  // Both buttons follow wordMap's own state, so ShowMap has to switch that first.
  地图.SetActive(!wordMap.IsActiveSelf());
  地图关闭.SetActive(wordMap.IsActiveSelf());
}

void TopBox::LoadTables() {
  PortCfg::SendLoadAll();
  PortShip::SendLoadAll();
  PortMarket::SendLoadAll();
  PortShipCfg::SendLoadAll();
  VornWait(kAchievementDelay, {this, &TopBox::启动成就检测});
  VornWait(kMailDelay, {this, &TopBox::启动邮件检查});
  Log::Info("ActionOnLoadData.TopBox");
}

void TopBox::ShowShipCount() {
  const std::size_t ships = PortShip::GetAll().size();
  地图_text.Set(std::to_string(ships));
  shipBadge.SetActive(ships > 0);
}

void TopBox::启动邮件检查() {
  Mail::SendLoadAll();
  Mail::DMgr.AddListener(DCmd::DataLoad, {this, [this] {
                                            // The badge shows while at least one mail has a Reuse
                                            // of 0, and is worked out again at each mail load.
                                            邮件_新.SetActive(Mail::Find([](const Mail& mail) {
                                                                return mail.Reuse == 0;
                                                              }) != nullptr);
                                          }});
}

void TopBox::启动成就检测() { Achievement::LoadData({this, &TopBox::成就回调}); }

void TopBox::OnAchievementCheck(const Msg& msg) {
  // Only this command's reply can bring up the message; the first check goes straight to 成就回调. The
  // button is worked out again in either case.
  if (msg.Num > 0) GM::ShowMsgInfo("领取成功");
  成就回调(msg);
}

void TopBox::成就回调(const Msg&) { 成就.SetActive(FindClaimable()); }

bool TopBox::FindClaimable() {
  const Ref<Achievement> own = Achievement::Get(Company::Cid);
  // Without a record for the own company there is nothing to claim, and 成就 is hidden.
  if (!own) return false;
  for (const Ref<AchievementCfg>& row : AchievementCfg::GetAll()) {
    at = static_cast<AchType>(row->Aid);
    const Ref<AchievementCfg> next = AchievementCfg::GetByLv(row->Aid, own->GetLv(at));
    // Reaching Need is enough: with a Need of 100, a value of 100 counts and 99 does not. The
    // search ends here, so `at` keeps the type of this row. A type without a next row is passed
    // over.
    if (next && own->GetValue(at) >= next->Need) return true;
  }
  return false;
}

void TopBox::InitSou() {
  // Update waits until this timer is above 0.25, so the first building follows about 0.75 seconds
  // after the tap.
  dtime_act = -kCollectDelay;
  GM::ShowMsgInfo("一键收取!就算不点击,系统也会自动收取的哦.");
  for (const Ref<Building>& building : Building::ListByCid(Company::Cid)) {
    if (building->Act > 0 && building->NeedSou) BuildList.Push(building);
  }
  HideCollectAll();
}

void TopBox::HideCollectAll() {
  // Update looks at NeedSource again once this timer is above 1, so starting from -10 keeps the
  // button hidden for about 11 seconds.
  dtime = -kOfferPause;
  GM::NeedSource = false;
  一键收取.SetActive(false);
}

}  // namespace game
