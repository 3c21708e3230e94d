/*
 * Gallery entries for the main bars and for the company's overview, ledger, profile and settings
 * windows. The ledger entries build on OpenLedger(), which returns the window once it has settled,
 * so that an entry can tap a tab or open a single log on top of it. Cached values and device
 * settings are changed before the window that shows them is opened.
 */
#include "account/model/Company.h"
#include "account/model/TaptapUtils.h"
#include "account/view/company/CompanyPanel.h"
#include "account/view/ledger/CompanyFinancialInfoPanel.h"
#include "account/view/ledger/CompanyFinancialPanel.h"
#include "account/view/profile/CpyOtherRePanel.h"
#include "account/view/settings/SysPanel.h"
#include "engine/Scenes.h"
#include "gallery/Gallery.h"
#include "shell/GM.h"
#include "shell/MainScene.h"
#include "support/Caches.h"

namespace game::test {
namespace {

// Any company but the player's own, so that the profile is shown as others see it.
constexpr int kOtherCompany = 2;

CompanyFinancialPanel& OpenLedger(UiDriver& driver) {
  auto& ledger = UIPanel::Open<CompanyFinancialPanel>();
  driver.Settle();
  return ledger;
}

// Looks for the entry only after the ledger has settled, so logs that arrive while it opens are
// found too. The result is passed on unchecked: the established company needs a log of each kind
// asked for below.
void ShowEntry(UiDriver& driver, LType kind) {
  OpenLedger(driver);
  const Ref<CompanyLog> entry =
      CompanyLog::Find([kind](const CompanyLog& log) { return log.Kind() == kind; });
  UIPanel::Open<CompanyFinancialInfoPanel>()._InitShow(entry);
}

/// The bars with all that they can show at once, for a company with the longest name.
GALLERY(MainBars, Established) {
  Company::Self()->Name = "晨光远洋贸易集团公司";
  // Prepare() has put a blank scene in place of the main one, so the real one is defined under
  // that name before it is loaded.
  ui::Scenes::Define<MainScene>("MainScene");
  ui::Scenes::Load("MainScene");
  driver.Step();
  // The cast to a reference throws std::bad_cast if another scene is current, which ends the entry
  // here.
  auto& scene = dynamic_cast<MainScene&>(*GameScene::Current());
  // Hides the city so that the bars are what the picture shows.
  scene.city.SetActive(false);
  GM::NeedSource = true;
  BoottomBtn::SetNewChatNum(12);
  driver.Step(14);
  // Fed before the achievement message, so that the entry it may refer to is there when the
  // message is handled.
  Feed(wire::AchievementCfg{.Id = 1});
  Deliver(MsgWith(Cmd::AchievementCheck, wire::Achievement{.Id = Company::Cid}));
  Deliver(MsgWith(Cmd::PortShipLoad, wire::PortShip{.Id = 2}));
  Deliver(MsgWith(Cmd::MailLoad, wire::Mail{.Id = 2}));
}

GALLERY(CompanyOverview, Established) {
  TaptapUtils::LoginAsync({});
  UIPanel::Open<CompanyPanel>();
}
GALLERY(CompanyOverviewOfANewCompany, NewCompany) { UIPanel::Open<CompanyPanel>(); }

GALLERY(Ledger, Established) { OpenLedger(driver); }
GALLERY(LedgerOfOneKind, Established) { driver.Tap(OpenLedger(driver)._市场); }
GALLERY(LedgerOfANewCompany, NewCompany) { OpenLedger(driver); }
GALLERY(Statement, Established) { driver.Tap(OpenLedger(driver).财务报表); }
GALLERY(StatementOfANewCompany, NewCompany) { driver.Tap(OpenLedger(driver).财务报表); }

GALLERY(EntryOfProduction, Established) { ShowEntry(driver, LType::生产); }
GALLERY(EntryOfRetail, Established) { ShowEntry(driver, LType::零售); }
GALLERY(EntryOfTheExchange, Established) { ShowEntry(driver, LType::市场); }
GALLERY(EntryOfABuilding, Established) { ShowEntry(driver, LType::建筑); }
GALLERY(EntryOfInterest, Established) { ShowEntry(driver, LType::利息); }
GALLERY(EntryOfExecutives, Established) { ShowEntry(driver, LType::高管); }
GALLERY(EntryOfTrade, Established) { ShowEntry(driver, LType::贸易); }
GALLERY(EntryOfASale, Established) { ShowEntry(driver, LType::销货); }
GALLERY(EntryOfAnotherKind, Established) { ShowEntry(driver, LType::其他); }

GALLERY(OwnProfile, Established) { UIPanel::Open<CpyOtherRePanel>().InitShow(Company::Cid); }
GALLERY(OwnProfileOfANewCompany, NewCompany) { UIPanel::Open<CpyOtherRePanel>().InitShow(Company::Cid); }
GALLERY(OtherProfile, Established) { UIPanel::Open<CpyOtherRePanel>().InitShow(kOtherCompany); }

GALLERY(Settings, NewCompany) { UIPanel::Open<SysPanel>().Init(); }
GALLERY(SettingsOfAnAdministrator, Established) {
  DeviceSettings::SetMapKdKey(true);
  UIPanel::Open<SysPanel>().Init();
}
GALLERY(SettingsOfBuildings, Blank) {
  DeviceSettings::Set建筑提示图标(true);
  UIPanel::Open<SysPanel>().Init().Page(1);
}
GALLERY(LogoutNotice, Established) {
  auto& settings = UIPanel::Open<SysPanel>().Init();
  // Lets the settings window finish opening before its button is tapped. The notice that the tap
  // brings up is then the window on top, and so the one pictured.
  driver.Settle();
  driver.Tap(settings.general.退出账号);
}

}  // namespace
}  // namespace game::test
