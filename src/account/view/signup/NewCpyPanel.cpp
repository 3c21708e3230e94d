/*
 * Lets the player pick a logo and a name and asks the server to found the company. A tap on a
 * LogoItem calls Select, which keeps the id in LogoId, shows the logo and hides the list; Create
 * then sends both choices. The list and the button that reopens it are never shown together.
 */
#include "account/view/signup/NewCpyPanel.h"

#include <numeric>

#include "account/model/Company.h"
#include "engine/Pictures.h"
#include "shell/GM.h"

namespace game {

void LogoItem::InitShow(NewCpyPanel& ncp, int logid) {
  image.Set(Company::LogoSprite(logid));
  // OnClick follows, so handlers from an earlier filling are removed first; otherwise a reused
  // item could select its former logo too.
  RemoveAllListeners();
  OnClick({&ncp, [&ncp, logid] { ncp.Select(logid); }});
}

void NewCpyPanel::Awake() {
  std::vector<int> logos(Company::kLogoCount);
  std::iota(logos.begin(), logos.end(), 0);
  // The window opens on the choice of all the logos: they are painted side by side.
  std::vector<Sprite> pictures;
  for (const int id : logos) pictures.push_back(Company::LogoSprite(id));
  ui::Pictures::Prepare(pictures);
  logo选择列表.Fill(logos, [this](LogoItem& item, int id) { item.InitShow(*this, id); });
  _重选Logo.OnClick({this, [this] { ShowLogoList(true); }});
  _随机名字.OnClick({this, &NewCpyPanel::ProposeName});
  _创建按钮.OnClick({this, &NewCpyPanel::Create});
}

void NewCpyPanel::OnEnable() {
  _公司名称.Set("");
  ShowLogoList(true);
}

void NewCpyPanel::ShowLogoList(bool shown) {
  logo选择列表.SetActive(shown);
  _重选Logo.SetActive(!shown);
}

void NewCpyPanel::Select(int Lid) {
  LogoId = Lid;
  _logo.Set(Company::LogoSprite(Lid));
  // The rows were filled with the ids from 0 upwards, so a row's position is its logo's id.
  for (int id = 0; LogoItem * item : logo选择列表.Rows()) item->SetSelected(id++ == Lid);
  ShowLogoList(false);
}

void NewCpyPanel::ProposeName() {
  GM::SendMsg(Cmd::CompanyNewName, Msg(), {this, [this](const Msg& reply) { _公司名称.Set(reply.Message); }});
}

void NewCpyPanel::Create() {
  if (LogoId < 0) return GM::ShowMsgInfo("请先选择一个图标");
  const auto onCreated = [](const Msg& reply) {
    // The window closes only on the reply, before the login proceeds with it.
    ClosePanel();
    Company::LoginSuccess(reply);
  };
  Company::SendCreate(LogoId, _公司名称.Get(), {this, onCreated});
}

}  // namespace game
