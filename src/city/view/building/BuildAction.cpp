/*
 * Shows the running act of the current building and lets the player cancel it or switch its
 * repetition. OnShow passes the refreshed record to InitShow, which keeps it in b and leaves the
 * wording for each kind of act to ShowAct. The button handlers work on that same b, so a building
 * must have been shown before they run.
 */
#include "city/view/building/BuildAction.h"

#include "base/Format.h"
#include "base/Log.h"
#include "city/model/Building.h"
#include "production/model/GoodsConfig.h"
#include "shell/GM.h"
#include "shell/GT.h"

namespace game {
namespace {

// Sent to switch repetition on; the display treats every Goon above 0 as on.
constexpr int kGoOn = 10000;

}  // namespace

void BuildAction::Awake() {
  _取消按钮.OnClick({this, &BuildAction::AskToCancel});
  持续运营.OnClick({this, &BuildAction::FlipGoon});
}

void BuildAction::OnShow() {
  if (const Ref<Building> shown = CurrentBuild()) InitShow(shown->Refresh());
}

void BuildAction::InitShow(const Ref<Building>& building) {
  if (!building) return;
  b = building;
  box.SetActive(true);
  _image.SetActive(true);
  _timestr.Set("在" + GT::DateStr(b->Overtime) + "完成");
  StarUnit.SetActive(b->Quality > 0);
  if (b->Quality > 0) StarUnit.InitShow(b->Quality);
  持续运营_选择.SetActive(b->Goon > 0);
  持续运营.SetActive(b->BAct() != BAct::Build && b->BAct() != BAct::SellNew);
  ShowAct();
}

void BuildAction::ShowAct() {
  // Units still to be made or sold: with Allnum 100 and Overnum 40, 60 are left.
  const auto left = b->Allnum - b->Overnum;
  switch (b->BAct()) {
    case BAct::Build:
      _name.Set(b->Lv > 1 ? "建筑升级中.." : "建筑建造中..");
      _image.Set(GT::LoadSprite("Images/lumo/bing"));
      _description.Set({});
      break;
    case BAct::Sell: {
      const auto goods = GoodsConfig::Get(b->Gid);
      _name.Set(goods->Name);
      _image.Set(goods->Sprite());
      // Sales of the remaining units less the wages from Checktime to Overtime: 60 units at 5 give
      // 300 before wages.
      const double takings = static_cast<double>(b->Price) * static_cast<double>(left) -
                             b->GetWagesByTime(static_cast<double>(b->Overtime - b->Checktime));
      _description.SetRich(
          Format("正在销售: {0} \r\n价格: {1} \r\n预计收入: {2}", left, b->Price, GT::FMoney(takings)));
      break;
    }
    case BAct::Make: {
      const auto goods = GoodsConfig::Get(b->Gid);
      _name.Set(goods->Name);
      _image.Set(goods->Sprite());
      // Spreads cost and wages over the whole order, not just the units left: (900 + 100) / 100 is
      // 10 a unit. An empty order gives 0 instead of dividing by zero.
      const double unitCost = b->Allnum == 0 ? 0 : (b->Cost + b->TaskWages) / static_cast<double>(b->Allnum);
      _description.SetRich(
          Format("正在生产: {0}\r\n产品品质: {1}\r\n单位成本: {2}", left, b->Quality, GT::FMoney(unitCost)));
      break;
    }
    case BAct::Sale:
      _name.Set("寻找客户中..");
      _image.Set(GT::LoadSprite("Images/lumo/bing"));
      _description.Set({});
      break;
    default:
      break;
  }
}

void BuildAction::AskToCancel() {
  GM::ShowMsgBox("你确定要取消吗?", {this, [this] {
                                       Log::Info("取消当前动作:");
                                       b->SendTaskDel();
                                     }});
}

void BuildAction::FlipGoon() {
  // The new value is the opposite of the current one, so the newest record has to be read first.
  b = b->Refresh();
  if (!b) return;
  // When the reply carries the building, the window's refresh has already put the newer record into b.
  b->SendGoon(b->Goon == 0 ? kGoOn : 0, {this, [this](Msg&) { 持续运营_选择.SetActive(b->Goon > 0); }});
}

}  // namespace game
