/*
 * Shows a company's profile, with controls that depend on whether it is the player's own. InitShow
 * sets the controls, looks the company up and asks the server for its details; the answer passes
 * through OnLoadCpy, which waits briefly before LoadCpy fills the texts. A finished rename goes
 * through InitShow again. `Cid` ties these steps together, since the later ones read it instead of
 * being handed a company.
 */
#include "account/view/profile/CpyOtherRePanel.h"

#include "account/model/Company.h"
#include "account/model/Financial.h"
#include "account/model/TaptapUtils.h"
#include "base/Format.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

constexpr float kFillDelay = 0.1F;
constexpr std::string_view kDatePattern = "yyyy/MM/dd";

std::string Amount(std::int64_t money) { return GT::FMoneyL(static_cast<double>(money)); }

}  // namespace

void CpyOtherRePanel::Awake() {
  拉黑.OnClick({this, &CpyOtherRePanel::Blacklist});
  改名按钮.OnClick({this, &CpyOtherRePanel::Rename});

  // The game has no chat or report window yet.
  私聊.SetInteractable(false);
  举报.SetInteractable(false);
}

bool CpyOtherRePanel::InitShow(int cid) {
  ShowControlsFor(cid);
  // The texts are cleared only when the company changes; showing the same one again, as after a
  // rename, keeps them until the answer comes.
  if (std::exchange(Cid, cid) != cid) Clear();
  const Ref<Company> company = Company::Get(Cid);
  if (!company) {
    GM::ShowMsgInfo("信息错误");
    ClosePanel();
    return false;
  }
  company->SendLoadOther({this, &CpyOtherRePanel::OnLoadCpy});
  return true;
}

void CpyOtherRePanel::ShowControlsFor(int cid) {
  const bool own = cid == Company::Cid;
  发送合同.SetActive(false);
  for (Vbutton* button : {&私聊, &举报, &拉黑}) button->SetActive(!own);
  Tap昵称.SetActive(own);
  数字ID.SetActive(own);
  renameRow.SetActive(own);
  if (!own) return;
  Tap昵称.Set(TaptapUtils::Nickname());
  // The id is padded to eight digits behind a fixed 10: company 123 reads 1000000123.
  数字ID.Set(Format("10{0:08}", cid));
}

void CpyOtherRePanel::Clear() {
  Image.Set({});
  公司名称.Set("");
  公司规模.Set("");
  for (InfoLine* fact : GetComponentsInChild1<InfoLine>(*this)) fact->信息.Set("");
}

void CpyOtherRePanel::OnLoadCpy(const Msg&) { VornWait(kFillDelay, {this, &CpyOtherRePanel::LoadCpy}); }

void CpyOtherRePanel::LoadCpy() {
  // Looked up afresh after the wait, so what is shown belongs to the company that is current now.
  const Ref<Company> company = Company::Get(Cid);
  if (!company) return;
  Image.Set(company->Sprite());
  公司名称.Set(company->Name);
  公司规模.Set(company->Title());
  for (InfoLine* fact : GetComponentsInChild1<InfoLine>(*this))
    fact->信息.Set(GetInfoByCpy(*company, fact->Name()));
}

// The key is the name of the line being filled. A new fact needs both an InfoLine of that name and
// a branch here, or its line stays empty.
std::string CpyOtherRePanel::GetInfoByCpy(const Company& cpy, std::string_view key) {
  if (key == "银行存款") return Amount(cpy.Financial()->MoneyBank);
  if (key == "建筑价值") return Amount(cpy.Financial()->CvBuild);
  if (key == "专利价值") return Amount(cpy.Financial()->CvPatent);
  if (key == "公司价值") return Amount(cpy.Financial()->Cv);
  if (key == "管理费用") return GT::FPer(cpy.MgrPer0(), 2);
  if (key == "工人") return GT::FNum(cpy.WorkerNum());
  if (key == "管理人员") return GT::FNum(cpy.WorkerMgrNum());
  if (key == "注册时间") return GT::DateStr(cpy.CreateTime, kDatePattern);
  if (key == "最后上线") return GT::DateStr(cpy.LastTime, kDatePattern);
  return "";
}

void CpyOtherRePanel::Blacklist() const {
  // The player's own company is refused here as well, though its profile hides the button.
  if (Cid != Company::Cid) Company::Self()->SendModifyBlacklist(Cid, /*remove=*/0);
}

void CpyOtherRePanel::Rename() {
  Company::Self()->SendModifyName(名字输入框.Get(), {this, &CpyOtherRePanel::CpyModify});
}

}  // namespace game
