/*
 * Fills the header from the player's company and today's financial record, and feeds the marquee
 * from a web page. A full refresh runs on Cmd::LoadAnything, and from Update while no name is
 * shown yet. `old` holds the company as last drawn, against which the rising figures are measured.
 * Update also counts `dtime` up to the next fetch, whose reply arrives in web_callbacl.
 */
#include "shell/bars/TopInfo.h"

#include "account/model/Company.h"
#include "account/model/ExpCfg.h"
#include "account/model/Financial.h"
#include "account/view/profile/CpyOtherRePanel.h"
#include "base/Format.h"
#include "shell/AllCfg.h"
#include "shell/GM.h"
#include "shell/GT.h"
#include "shell/WebPages.h"
#include "shell/WebUtils.h"
#include "shell/widgets/AddNumUnit.h"

namespace game {
namespace {

constexpr float kPollSeconds = 300;

}  // namespace

void TopInfo::Awake() {
  _企业价值.Set("0");
  _建筑价值.Set("0");
  _头像按钮.OnClick({kStatic, [] { UIPanel::Open<CpyOtherRePanel>().InitShow(Company::Cid); }});

  // The game has no gold window yet.
  goldButton.SetInteractable(false);
}

void TopInfo::OnEnable() { GM::AddListener(Cmd::LoadAnything, Action<>{this, &TopInfo::全部刷新}); }

void TopInfo::Update(float seconds) {
  // The empty name label marks a header not yet drawn, so it fills as soon as the company is
  // there.
  if (_name.Get().empty() && Company::Cid > 0 && Company::Self()) 全部刷新();
  dtime += seconds;
  if (dtime < 0) return;
  // Set before the request, so a failed fetch is also followed by a wait of 300 seconds. A page
  // that names 60 replaces this with -60 when it arrives.
  dtime = -kPollSeconds;
  WebUtils::Get(AllCfg::WebUrlGG_Top, {this, &TopInfo::web_callbacl}, WebUtils::kPageTimeout);
}

void TopInfo::全部刷新() {
  _刷新顶部数据();
  顶部其他数据();
}

void TopInfo::_刷新顶部数据() {
  const Ref<Company> company = Company::Self();
  if (Company::Cid <= 0 || !company) return;
  // The first time, the company is compared with itself, so the changes are 0 instead of the whole
  // balance.
  if (!old) old = company;
  _name.Set(company->Name);
  _title.Set(company->Title());
  _lv.Set(Format("Lv {0}", company->Lv));
  ShowPurse(*company);
  ShowExperience(*company);
  // Must follow ShowPurse and ShowExperience, which still read the previous amounts from `old`.
  old = company;
  _头像Logo.Set(company->Sprite());
  if (!company->Avatar.empty()) GM::DownloadImg(company->Avatar, _头像Logo);
}

void TopInfo::ShowPurse(const Company& company) {
  const auto money = static_cast<double>(company.Money);
  AddNumUnit::New(money - static_cast<double>(old->Money), &moneyChange);
  AddNumUnit::New(static_cast<double>(company.Gold) - old->Gold, &goldChange);
  _money.Set(GT::FMoneyL(money));
  _金币.Set(GT::FNum(company.Gold));
  _绑金.Set(GT::FNum(company.Goldb));
  _银币.Set(GT::FNum(company.Silver));
}

void TopInfo::ShowExperience(const Company& company) {
  const Ref<ExpCfg> level = ExpCfg::Get(company.Lv);
  const Ref<ExpCfg> previous = company.Lv > 0 ? ExpCfg::Get(company.Lv - 1) : nullptr;
  if (!level || !previous || level->Exp <= 0) return;
  AddNumUnit::New(company.Exp - old->Exp, &_经验条);
  // The share of the way from the previous level's threshold to this one's: between 100 and 300,
  // an Exp of 150 fills a quarter.
  _经验条._inishow((company.Exp - previous->Exp) / (level->Exp - previous->Exp));
}

void TopInfo::顶部其他数据() {
  const Ref<Financial> today = Financial::GetByToDay();
  if (!today) return;
  _企业价值.Set(GT::FMoneyL(static_cast<double>(today->Cv)));
  _建筑价值.Set(GT::FMoneyL(static_cast<double>(today->CvBuild)));
}

void TopInfo::web_callbacl(bool success, const std::string& data) {
  if (!success) return;
  Marquee marquee = Marquee::Read(data);
  if (marquee.nextPollSeconds) dtime = -*marquee.nextPollSeconds;
  for (std::string& notice : marquee.notices) MsgTopGG::Add(std::move(notice));
}

}  // namespace game
