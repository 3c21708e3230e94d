/*
 * Gallery entries for the start scene, the sign-up windows and the notices. Nearly all use the
 * Blank setting, which has no server, so an entry puts what its window needs into the caches and
 * settings itself, before opening it.
 */
#include "account/model/Company.h"
#include "account/view/signup/NewCpyPanel.h"
#include "account/view/signup/RegPanel.h"
#include "account/view/signup/UserAgreementPanel.h"
#include "account/view/start/LoginStart.h"
#include "engine/Scenes.h"
#include "gallery/Gallery.h"
#include "shell/AllCfg.h"
#include "shell/DeviceSettings.h"
#include "shell/model/SysCfg.h"
#include "shell/notice/GameNoticePanel.h"
#include "support/Caches.h"
#include "support/Journey.h"

namespace game::test {
namespace {

LoginStart& LoadStartScene(UiDriver& driver) {
  // Set before the scene loads, so that the scene finds it from its first frame; the step then
  // runs that frame.
  LoginState::p = LoginState::kLinked;
  ui::Scenes::Load("StartScene");
  driver.Step();
  return StartScene();
}

GALLERY(StartScene, Blank) { LoadStartScene(driver); }

GALLERY(StartSceneOfAnAdministrator, Blank) {
  // Comes before the load, as the scene may read it while it is being set up.
  DeviceSettings::SetIsGm(true);
  driver.Tap(LoadStartScene(driver)._初次登录._同意协议);
}

GALLERY(StartSceneWithHelp, Blank) {
  DeviceSettings::SetIsGm(true);
  LoadStartScene(driver)._初次登录.登录错误.SetActive(true);
}

GALLERY(StartSceneWithASavedLogin, Blank) {
  Feed(wire::Company{.Id = 1, .Logoid = 12, .Name = "晨光远洋贸易集团公司"});
  // Must match the id of the company fed above, so that the saved login belongs to a company the
  // caches know.
  Company::Cid = 1;
  LoginState::SaveLogin("chenguang", "a-password");
  LoadStartScene(driver);
}

GALLERY(UserAgreementPanel, Blank) { UIPanel::Open<UserAgreementPanel>(); }

GALLERY(RegPanel, Blank) { UIPanel::Open<RegPanel>(); }

GALLERY(NewCpyPanel, Blank) { UIPanel::Open<NewCpyPanel>(); }

GALLERY(NewCpyPanelWithALogo, Blank) {
  auto& window = UIPanel::Open<NewCpyPanel>();
  window.Select(7);
  window._公司名称.Set("晨光实业");
}

GALLERY(GameNoticePanel, NewCompany) {
  UIPanel::Open<GameNoticePanel>().InitShowWeb(GM::NewestVersion(), AllCfg::WebUrlGG, true, {}, true);
  driver.Step(3.5F);
}

GALLERY(GameNoticePanelWhenStopped, NewCompany) {
  UIPanel::Open<GameNoticePanel>().InitShowWeb(GM::NewestVersion(), AllCfg::WebUrlGG_Stop, false);
}

GALLERY(GameNoticePanelWithAnUpdate, Blank) {
  UIPanel::Open<GameNoticePanel>().InitShow(nullptr, SysCfg::New({.Info = "1.2.0"}));
}

}  // namespace
}  // namespace game::test
